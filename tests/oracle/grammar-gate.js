'use strict';
// Parses each statement of the given files with Oracle's PL/SQL grammar (rule sql_script) and
// lists every one the grammar refuses, with the parser's own message. A file holds statements
// separated by lines of "--- statement" (what the test programs record).
// Usage: node grammar-gate.js (--dir DIR | --accept FILE | --refuse FILE)...
const fs = require('fs');
const path = require('path');

const here = process.env.VELOR_GATE_MODULES || path.join(__dirname, 'node_modules');
const antlr = require(path.join(here, 'antlr4ts'));
const plsql = path.join(here, 'antlr4ts-sql', 'dist', 'src');
const { PlSqlLexer } = require(path.join(plsql, 'grammar-output', 'plsql', 'PlSqlLexer'));
const { PlSqlParser } = require(path.join(plsql, 'grammar-output', 'plsql', 'PlSqlParser'));
const { CaseChangingStream } = require(path.join(plsql, 'models', 'CaseChangingStream'));

// Before Oracle 12.2 a name (table, column, alias) holds at most 30 bytes.
const maxNameLength = 30;

// The token's text as written (the case-changing stream gives none of its own).
const textOf = (sql, token) => (token && token.startIndex >= 0 ? sql.substring(token.startIndex, token.stopIndex + 1) : '');

class Collector {
  constructor(sql) { this.sql = sql; this.messages = []; }
  syntaxError(_recognizer, symbol, line, column, message) {
    // The parser lists every token it would have taken: hundreds of keywords.
    const short = message.replace(/ expecting \{.*\}$/s, '').replace(/'<\d+>'/, `'${textOf(this.sql, symbol)}'`);
    this.messages.push(`line ${line}:${column} ${short}`);
  }
}

// Statements Oracle takes for which the grammar has no rule (it reads a SET as SQL*Plus's own).
const outsideTheGrammar = [
  /^SET ROLE [A-Z][A-Z0-9_$#]* IDENTIFIED BY "[^"]+"$/i,
];

function refusal({ sql, emptyBound }) {
  if (outsideTheGrammar.some((form) => form.test(sql)))
    return '';
  const errors = new Collector(sql);
  const lexer = new PlSqlLexer(new CaseChangingStream(antlr.CharStreams.fromString(sql), true));
  lexer.removeErrorListeners();
  lexer.addErrorListener(errors);
  const tokens = new antlr.CommonTokenStream(lexer);
  const parser = new PlSqlParser(tokens);
  parser.removeErrorListeners();
  parser.addErrorListener(errors);
  const script = parser.sql_script();
  // The driver hands Oracle one statement; only a PL/SQL block ends with a semicolon.
  const units = script.unit_statement().length + script.sql_plus_command().length;
  if (errors.messages.length === 0 && units !== 1)
    errors.messages.push(`${units} statements in one text`);
  if (errors.messages.length === 0 && /;\s*$/.test(sql) && !/^\s*(BEGIN|DECLARE)\b/i.test(sql))
    errors.messages.push("a statement that is no PL/SQL block ends with ';' (ORA-00911)");
  const names = tokens.getTokens().filter((t) => {
    const type = t.type;
    // Not the parameters: the statement runner hands the driver positional placeholders, so a
    // parameter's name never reaches Oracle.
    return (type === PlSqlLexer.REGULAR_ID || type === PlSqlLexer.DELIMITED_ID)
      && textOf(sql, t).replace(/^[:"]|"$/g, '').length > maxNameLength;
  });
  for (const t of names)
    errors.messages.push(`name longer than ${maxNameLength} characters: ${textOf(sql, t)}`);
  errors.messages.push(...semanticRefusals(sql, emptyBound));
  return errors.messages.join('; ');
}

// The statement with its comments gone and the insides of its literals and quoted names
// blanked, so that keywords and operators can be searched in it.
function masked(sql) {
  return sql.replace(/'(?:[^']|'')*'|"(?:[^"]|"")*"|--[^\n]*|\/\*[\s\S]*?\*\//g, (m) => {
    if (m.startsWith('--') || m.startsWith('/*'))
      return ' ';
    return m[0] + ' '.repeat(m.length - 2) + m[m.length - 1];
  });
}

// What Oracle does differently from the other engines where its grammar cannot see.
function semanticRefusals(sql, emptyBound) {
  const text = masked(sql);
  const found = [];
  // ORA-01786 / ORA-02014: only plain rows can be locked.
  if (/\bFOR\s+UPDATE\b/i.test(text)
      && (/\b(DISTINCT|UNIQUE|UNION|INTERSECT|MINUS|CONNECT\s+BY)\b|\bGROUP\s+BY\b/i.test(text)
          || /\b(COUNT|SUM|AVG|MIN|MAX)\s*\(/i.test(text) || /\bFROM\s*\(/i.test(text)))
    found.push('FOR UPDATE on rows that are not plain rows of a table (ORA-01786, ORA-02014)');
  // An empty text is NULL: compared with anything it is never true, and COALESCE(x, '') is x.
  const empties = sql.replace(/--[^\n]*|\/\*[\s\S]*?\*\/|'(?:[^']|'')*'/g, (m) => (m === "''" ? ' EMPTY_TEXT ' : ' x '));
  if (/(=|<>|!=|\bLIKE)\s*EMPTY_TEXT|EMPTY_TEXT\s*(=|<>|!=)|\b(COALESCE|NVL)\s*\([^()]*,\s*EMPTY_TEXT\s*\)/i.test(empties))
    found.push("compares with '' or falls back to it, which Oracle holds as NULL");
  const where = text.search(/\b(WHERE|HAVING|ON)\b/i);
  if (where >= 0) {
    const conditions = text.slice(where);
    for (const name of emptyBound) {
      const p = `:${name.replace(/[$]/g, '\\$')}\\b`;
      if (new RegExp(`(=|<>|!=|\\bLIKE)\\s*${p}|${p}\\s*(=|<>|!=|\\bLIKE\\b)|\\bIN\\s*\\([^)]*${p}`, 'i').test(conditions))
        found.push(`compares :${name}, bound as '', which Oracle binds as NULL`);
    }
  }
  return found;
}

// A file holds statements, each after a line "--- statement"; the recorder adds a last line
// "-- bound as '': NAME ..." naming the parameters it bound as an empty text.
const emptyBoundLine = /\n-- bound as '': ([^\n]*)$/;
function statementsOf(file) {
  const text = fs.readFileSync(file, 'utf8');
  return text.split(/^--- statement\n/m).map((s) => s.replace(/\n$/, '')).filter((s) => s.trim() !== '')
    .map((entry) => {
      const m = entry.match(emptyBoundLine);
      return { entry, sql: m ? entry.slice(0, m.index) : entry, emptyBound: m ? m[1].split(' ').filter(Boolean) : [] };
    });
}

// --dir DIR: the statements the test programs wrote down, each file of DIR; every one must parse.
// --accept FILE / --refuse FILE: the gate's own check, each statement must parse / be refused.
// --tests-own FILE: statements the test programs send themselves (probes, a deliberate syntax
// error, a look into the ERP stand-in's own tables), which the module never sends; skipped.
function main(args) {
  const toParse = [];
  const toRefuse = [];
  const testsOwn = new Set();
  for (let i = 0; i < args.length; i += 2) {
    const [option, value] = [args[i], args[i + 1]];
    if (option === '--dir')
      toParse.push(...fs.readdirSync(value).filter((f) => f.endsWith('.sql')).sort().map((f) => path.join(value, f)));
    else if (option === '--accept')
      toParse.push(value);
    else if (option === '--refuse')
      toRefuse.push(value);
    else if (option === '--tests-own')
      statementsOf(value).forEach((s) => testsOwn.add(s.sql));
    else
      throw new Error(`unknown option ${option}`);
  }

  const seen = new Set();
  const refused = [];
  for (const file of toParse) {
    for (const statement of statementsOf(file)) {
      if (seen.has(statement.entry) || testsOwn.has(statement.sql))
        continue;
      seen.add(statement.entry);
      const message = refusal(statement);
      if (message)
        refused.push({ sql: statement.entry, message, file: path.basename(file) });
    }
  }
  for (const r of refused)
    console.log(`REFUSED (${r.file}): ${r.message}\n${r.sql}\n`);
  console.log(`oracle grammar: ${seen.size - refused.length} statements parsed, ${refused.length} refused`);

  let wronglyTaken = 0;
  for (const file of toRefuse) {
    for (const statement of statementsOf(file)) {
      const message = refusal(statement);
      const sql = statement.entry;
      console.log(message ? `refused as it must be: ${message}\n  ${sql}` : `TAKEN, though Oracle refuses it:\n  ${sql}`);
      if (!message)
        ++wronglyTaken;
    }
  }
  if (seen.size === 0)
    console.log('no statement to parse: did the test programs write theirs down?');
  return refused.length === 0 && wronglyTaken === 0 && seen.size > 0 ? 0 : 1;
}

process.exit(main(process.argv.slice(2)));
