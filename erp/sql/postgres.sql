-- PostgreSQL-only objects: DUAL, the slaughter-record trigger and the ERP routines.
-- Runs after tables.sql and the sequences. Routine spelling: SCHEMA.PACKAGE.ROUTINE becomes
-- schema.package__routine. Numeric arguments are numeric so that callers may bind doubles.

CREATE TABLE public.dual (dummy varchar(1));
INSERT INTO public.dual (dummy) VALUES ('X');

-- The hand-over rows belong to the database session that wrote them, as in the ERP: every
-- session sees, reads and deletes only its own through the view velor.velor_session. A session
-- is its backend's pid and start time (a pid alone is reused). Rows of sessions that ended are
-- never seen again and go with the next write.
DROP TABLE velor.velor_session;

CREATE FUNCTION velor.session_backend_start() RETURNS timestamptz
LANGUAGE sql STABLE AS $$
  SELECT a.backend_start FROM pg_stat_get_activity(pg_backend_pid()) a
$$;

CREATE TABLE velor.velor_session_row (
  backend_pid integer NOT NULL DEFAULT pg_backend_pid(),
  backend_start timestamptz NOT NULL DEFAULT velor.session_backend_start(),
  name varchar(100) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX ix_velor_session_row ON velor.velor_session_row (backend_pid, backend_start);

CREATE VIEW velor.velor_session AS
  SELECT name, c_value, n_value FROM velor.velor_session_row
   WHERE backend_pid = pg_backend_pid() AND backend_start = velor.session_backend_start()
  WITH CASCADED CHECK OPTION;

-- A session whose details this role may not read (another role's) counts as alive.
CREATE FUNCTION velor.trg_velor_session_row_cleanup() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_stat_clear_snapshot();
  DELETE FROM velor.velor_session_row r
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE a.pid = r.backend_pid AND (a.backend_start IS NULL OR a.backend_start = r.backend_start));
  RETURN NULL;
END $$;

CREATE TRIGGER trg_velor_session_row_cleanup AFTER INSERT ON velor.velor_session_row
  FOR EACH STATEMENT EXECUTE FUNCTION velor.trg_velor_session_row_cleanup();

-- A lot's slaughter records are numbered from the largest number given so far, one insert per lot
-- at a time: counting rows repeats a number after a delete, and two stations counting at once
-- both take the same one. The lock is held until the inserting transaction ends, so the next
-- insert sees the committed number.
CREATE FUNCTION velor_pec.trg_carcaca_pesagem_registro_abate() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    PERFORM pg_advisory_xact_lock(hashtext('velor_pec.registro_abate'), hashtext(NEW.id_lote_abate::text));
    INSERT INTO velor_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate,
                                          sequencia_abate, id_especie, id_qualidade, id_tipificacao,
                                          id_tipificacao_b, id_endereco_almoxarifado, id_endereco_almoxarifado_b)
    VALUES (nextval('velor_pec.sq_registro_abate'), NEW.id_carcaca_pesagem, NEW.id_lote_abate,
            (SELECT l.data FROM velor_pec.lote_abate l WHERE l.id_lote_abate = NEW.id_lote_abate),
            (SELECT COALESCE(MAX(r.sequencia_abate), 0) + 1 FROM velor_pec.registro_abate r
              WHERE r.id_lote_abate = NEW.id_lote_abate),
            NEW.id_especie_gado, NEW.id_qualidade_carcaca, NEW.id_tipificacao_gado, NEW.id_tipificacao_gado_b,
            NEW.id_endereco_almoxarifado, NEW.id_endereco_almoxarifado_b);
    RETURN NEW;
  END IF;
  DELETE FROM velor_pec.registro_abate WHERE id_carcaca_pesagem = OLD.id_carcaca_pesagem;
  RETURN OLD;
END $$;

CREATE TRIGGER trg_carcaca_pesagem_ins AFTER INSERT ON velor_pec.carcaca_pesagem
  FOR EACH ROW EXECUTE FUNCTION velor_pec.trg_carcaca_pesagem_registro_abate();
CREATE TRIGGER trg_carcaca_pesagem_del AFTER DELETE ON velor_pec.carcaca_pesagem
  FOR EACH ROW EXECUTE FUNCTION velor_pec.trg_carcaca_pesagem_registro_abate();

-- VELOR.PKG_VELOR: the session's company lives in a session setting.
CREATE FUNCTION velor.pkg_velor__set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('velor.empresa', COALESCE(trunc(p_codigo_empresa)::text, ''), false);
END $$;

CREATE FUNCTION velor.pkg_velor__get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('velor.empresa', true), '')::numeric::integer
$$;

CREATE FUNCTION velor.pkg_velor__get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT d.no_insert FROM velor.usuario_direito d WHERE d.usuario = UPPER(CURRENT_USER)
$$;

CREATE FUNCTION velor.pkg_velor__get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT d.no_update FROM velor.usuario_direito d WHERE d.usuario = UPPER(CURRENT_USER)
$$;

CREATE FUNCTION velor.pkg_velor__get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT d.no_delete FROM velor.usuario_direito d WHERE d.usuario = UPPER(CURRENT_USER)
$$;

-- Date and number conventions are the client's business here; nothing to set.
CREATE FUNCTION velor.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
END $$;

CREATE FUNCTION velor.permissao_empresa(p_codigo_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM velor.usuario_empresa_negada n
                           WHERE n.usuario = UPPER(CURRENT_USER) AND n.codigo_empresa = p_codigo_empresa)
              THEN 0 ELSE 1 END
$$;

-- The errors a user can cause become sentences; any other text comes back unchanged. The raw
-- text stays with the caller (the error form's technical information).
CREATE FUNCTION velor.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
BEGIN
  m := regexp_match(p_mensagem, 'invalid input syntax for type (?:numeric|bigint|integer|smallint|real|double precision): "([^"]*)"');
  IF m IS NOT NULL THEN
    RETURN format('O valor "%s" não é um número válido.', m[1]);
  END IF;
  m := regexp_match(p_mensagem, '(?:invalid input syntax for type (?:date|time|timestamp)[a-z ]*|date/time field value out of range): "([^"]*)"');
  IF m IS NOT NULL THEN
    RETURN format('O valor "%s" não é uma data válida.', m[1]);
  END IF;
  m := regexp_match(p_mensagem, 'value too long for type character(?: varying)?\((\d+)\)');
  IF m IS NOT NULL THEN
    RETURN format('O texto informado é longo demais: o máximo é de %s caracteres.', m[1]);
  END IF;
  IF p_mensagem ~ '(duplicate key value violates unique constraint|UNIQUE constraint failed)' THEN
    RETURN 'Este registro já existe: a chave informada já está cadastrada.';
  END IF;
  IF p_mensagem ~* '(server closed the connection|terminating connection|no connection to the server|could not connect to server|connection to server .* failed|database not open)' THEN
    RETURN 'A conexão com o banco de dados foi perdida.';
  END IF;
  RETURN p_mensagem;
END $$;

CREATE FUNCTION velor_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velor_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM velor_fis.inconsistencia_contabil_pendente;
END $$;

CREATE FUNCTION velor_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velor_fis.inconsistencia_contabil_pendente;
END $$;

-- Heads received for a purchase order: with a lot, the heads its pens take from the order's
-- receipt items; without one, the items' quantities. An optional species narrows the items.
CREATE FUNCTION velor_pec.pkg_especie_gado__soma_especie_gado(p_id_ordem_compra_gado numeric,
                                                              p_id_especie_gado numeric,
                                                              p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_id_lote_abate IS NULL THEN
           (SELECT COALESCE(SUM(i.quantidade), 0)
              FROM velor_pec.item_recebimento_gado i
              JOIN velor_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
             WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
               AND (p_id_especie_gado IS NULL OR i.id_especie_gado = p_id_especie_gado))
         ELSE
           (SELECT COALESCE(SUM(lc.quantidade), 0)
              FROM velor_pec.lote_abate_curral lc
              JOIN velor_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
              JOIN velor_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
             WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
               AND lc.id_lote_abate = p_id_lote_abate
               AND (p_id_especie_gado IS NULL OR i.id_especie_gado = p_id_especie_gado))
         END
$$;

CREATE FUNCTION velor_pec.pkg_lote_abate__encerrar_pesagem(p_id_lote_abate numeric,
                                                           p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velor_pec.lote_abate
     SET data_encerramento = LOCALTIMESTAMP(0), usuario_encerramento = UPPER(CURRENT_USER)
   WHERE id_lote_abate = p_id_lote_abate;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
END $$;

CREATE FUNCTION velor_pec.pkg_lote_abate__liberar_pesagem(p_id_lote_abate numeric,
                                                          p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velor_pec.lote_abate
     SET data_encerramento = NULL, usuario_encerramento = NULL
   WHERE id_lote_abate = p_id_lote_abate;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
END $$;

CREATE FUNCTION velor_pcp.pkg_quarteio__gera_quarteio_pesagem_carcaca(p_id_carcaca_pesagem numeric,
                                                                      p_opcao numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM velor_pec.carcaca_pesagem c WHERE c.id_carcaca_pesagem = p_id_carcaca_pesagem) THEN
    RAISE EXCEPTION 'Pesagem de carcaça % não encontrada.', p_id_carcaca_pesagem;
  END IF;
  INSERT INTO velor_pcp.quarteio_pesagem (id_carcaca_pesagem, data, usuario)
  SELECT p_id_carcaca_pesagem, LOCALTIMESTAMP(0), UPPER(CURRENT_USER)
   WHERE NOT EXISTS (SELECT 1 FROM velor_pcp.quarteio_pesagem q WHERE q.id_carcaca_pesagem = p_id_carcaca_pesagem);
END $$;

CREATE FUNCTION velor_pcp.pkg_quarteio__estorna_quart_pesagem_carcaca(p_id_carcaca_pesagem numeric,
                                                                      p_opcao numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velor_pcp.quarteio_pesagem WHERE id_carcaca_pesagem = p_id_carcaca_pesagem;
END $$;

-- Oracle holds an empty text as NULL. Every text column of the ERP's tables stores '' as NULL
-- here too, on every write (COPY included), so that whatever reads a row back meets what Oracle
-- gives it: one trigger per table, listing its text columns. Runs last, over every table above.
DO $$
DECLARE
  t record;
BEGIN
  FOR t IN
    SELECT c.table_schema AS schema_name, c.table_name,
           string_agg(format('NEW.%1$I := NULLIF(NEW.%1$I, %2$L);', c.column_name, ''), ' '
                      ORDER BY c.ordinal_position) AS body
      FROM information_schema.columns c
      JOIN information_schema.tables tb ON tb.table_schema = c.table_schema AND tb.table_name = c.table_name
     WHERE c.table_schema IN ('velor', 'velor_fis', 'velor_ven', 'velor_mat', 'velor_pec', 'velor_pcp')
       AND tb.table_type = 'BASE TABLE'
       AND c.data_type IN ('character varying', 'character', 'text')
     GROUP BY c.table_schema, c.table_name
  LOOP
    EXECUTE format('CREATE FUNCTION %I.%I() RETURNS trigger LANGUAGE plpgsql AS %L',
                   t.schema_name, 'trg_' || t.table_name || '_vazio_nulo',
                   'BEGIN ' || t.body || ' RETURN NEW; END');
    EXECUTE format('CREATE TRIGGER %I BEFORE INSERT OR UPDATE ON %I.%I FOR EACH ROW EXECUTE FUNCTION %I.%I()',
                   'trg_' || t.table_name || '_vazio_nulo', t.schema_name, t.table_name,
                   t.schema_name, 'trg_' || t.table_name || '_vazio_nulo');
  END LOOP;
END $$;
