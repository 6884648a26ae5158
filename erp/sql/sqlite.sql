-- SQLite-only objects: sequences as rows, DUAL, and the slaughter-record triggers.
-- Runs after tables.sql. The rows of velor_sequence are added from sequences.txt.

CREATE TABLE main.velor_sequence (
  name TEXT PRIMARY KEY COLLATE NOCASE,
  last_value INTEGER NOT NULL
);

CREATE TABLE main.DUAL (DUMMY varchar(1));
INSERT INTO main.DUAL (DUMMY) VALUES ('X');

-- A trigger of an attached database only sees its own database, so the record's key comes from
-- its rowid here instead of SQ_REGISTRO_ABATE. The lot's number follows the largest one given
-- (not the count, which repeats after a delete); SQLite's single writer keeps inserts apart.
CREATE TRIGGER velor_pec.TRG_CARCACA_PESAGEM_INS AFTER INSERT ON CARCACA_PESAGEM
BEGIN
  INSERT INTO REGISTRO_ABATE (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, DATA_ABATE, SEQUENCIA_ABATE,
                              ID_ESPECIE, ID_QUALIDADE, ID_TIPIFICACAO, ID_TIPIFICACAO_B,
                              ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B)
  VALUES (NEW.ID_CARCACA_PESAGEM, NEW.ID_LOTE_ABATE,
          (SELECT L.DATA FROM LOTE_ABATE L WHERE L.ID_LOTE_ABATE = NEW.ID_LOTE_ABATE),
          (SELECT COALESCE(MAX(R.SEQUENCIA_ABATE), 0) + 1 FROM REGISTRO_ABATE R WHERE R.ID_LOTE_ABATE = NEW.ID_LOTE_ABATE),
          NEW.ID_ESPECIE_GADO, NEW.ID_QUALIDADE_CARCACA, NEW.ID_TIPIFICACAO_GADO, NEW.ID_TIPIFICACAO_GADO_B,
          NEW.ID_ENDERECO_ALMOXARIFADO, NEW.ID_ENDERECO_ALMOXARIFADO_B);
END;

CREATE TRIGGER velor_pec.TRG_CARCACA_PESAGEM_DEL AFTER DELETE ON CARCACA_PESAGEM
BEGIN
  DELETE FROM REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = OLD.ID_CARCACA_PESAGEM;
END;
