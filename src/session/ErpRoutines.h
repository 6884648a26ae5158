/*
 * Gives the fully qualified names of the stored routines the module calls, each as an inline
 * function returning a constant string. Callers hand them to SqlDialect's call builders instead of
 * writing the names into statements, so each name is spelled in one place.
 */
#pragma once

#include <QString>

// Oracle names of the ERP's stored routines that the module calls; SqlDialect::functionCall and
// procedureCall turn them into each engine's spelling.
namespace ErpRoutines {

// Called by SetEmpresa with one bound parameter, :empresa.
inline QString setEmpresa() { return QStringLiteral("VELOR.PKG_VELOR.SET_EMPRESA"); }
// Read back as a function by EmpresaAtual and inside the logo query.
inline QString getEmpresa() { return QStringLiteral("VELOR.PKG_VELOR.GET_EMPRESA"); }
inline QString getNoInsert() { return QStringLiteral("VELOR.PKG_VELOR.GET_NO_INSERT"); }
inline QString getNoUpdate() { return QStringLiteral("VELOR.PKG_VELOR.GET_NO_UPDATE"); }
inline QString getNoDelete() { return QStringLiteral("VELOR.PKG_VELOR.GET_NO_DELETE"); }
// Run without arguments on every session the module prepares.
inline QString setNlsParameters() { return QStringLiteral("VELOR.SET_NLS_PARAMETERS"); }
inline QString permissaoEmpresa() { return QStringLiteral("VELOR.PERMISSAO_EMPRESA"); }
inline QString mensagemErro() { return QStringLiteral("VELOR.PKG_ERRO.MENSAGEM_ERRO"); }
inline QString gravaInconsistencia() { return QStringLiteral("VELOR_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"); }
inline QString zeraInconsistencia() { return QStringLiteral("VELOR_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"); }
inline QString somaEspecieGado() { return QStringLiteral("VELOR_PEC.PKG_ESPECIE_GADO.SOMA_ESPECIE_GADO"); }
inline QString encerrarPesagem() { return QStringLiteral("VELOR_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM"); }
inline QString liberarPesagem() { return QStringLiteral("VELOR_PEC.PKG_LOTE_ABATE.LIBERAR_PESAGEM"); }
inline QString geraQuarteioPesagemCarcaca() { return QStringLiteral("VELOR_PCP.PKG_QUARTEIO.GERA_QUARTEIO_PESAGEM_CARCACA"); }
inline QString estornaQuartPesagemCarcaca() { return QStringLiteral("VELOR_PCP.PKG_QUARTEIO.ESTORNA_QUART_PESAGEM_CARCACA"); }

} // namespace ErpRoutines
