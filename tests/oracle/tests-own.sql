--- statement
SELECT 1
--- statement
SELEC 1
--- statement
SELECT COUNT(*) FROM VELOR_FIS.INCONSISTENCIA_CONTABIL_PENDENTE
--- statement
SELECT sqlite_version()
--- statement
SELECT T.*  FROM (
SELECT codigo FROM pesq_scratch; DELETE FROM pesq_scratch
) T 
/* Clausula WHERE */
/* Clausula ORDER BY */

--- statement
SELECT ID_ENTIDADE AS "Código", NOME AS "Nome" FROM VELOR_VEN.ENTIDADE WHERE UPPER(NOME) LIKE :WordSearch LIMIT 3
--- statement
SELECT ID_ENTIDADE AS "Código", NOME AS "Nome" FROM VELOR_VEN.ENTIDADE  where UPPER(NOME) LIKE :WordSearch LIMIT 3 order by "Nome" ASC /* ORDER ASC */
--- statement
SELECT * FROM (
SELECT ID_ENTIDADE AS "Código", NOME AS "Nome", ID_ENTIDADE AS ROWID, CIDADE AS "Cidade" FROM VELOR_VEN.ENTIDADE
) T
/* Clausula WHERE */
/* Clausula ORDER BY */
--- statement
SELECT * FROM (
SELECT ID_ENTIDADE AS "Código", NOME AS "Nome", ID_ENTIDADE AS ROWID, CIDADE AS "Cidade" FROM VELOR_VEN.ENTIDADE
) T
/* Clausula WHERE */
WHERE UPPER(TO_CHAR("Cidade")) LIKE :PESQUISA_VALOR
/* Clausula ORDER BY */
