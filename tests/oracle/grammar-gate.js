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
    return { message: '', rules: [], grammarRefused: false };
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
  const grammarRefused = errors.messages.length > 0;
  const semantic = semanticRefusals(sql, emptyBound);
  errors.messages.push(...semantic.map((r) => r.message));
  return { message: errors.messages.join('; '), rules: semantic.map((r) => r.id), grammarRefused };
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

// The statement with only its literals and comments blanked: quoted names stay as written.
function literalsMasked(sql) {
  return sql.replace(/'(?:[^']|'')*'|--[^\n]*|\/\*[\s\S]*?\*\//g, (m) => {
    if (m.startsWith('--') || m.startsWith('/*'))
      return ' '.repeat(m.length);
    return "'" + ' '.repeat(m.length - 2) + "'";
  });
}

// The end of the parenthesis opened at `open`.
function closing(text, open) {
  let depth = 0;
  for (let i = open; i < text.length; ++i) {
    if (text[i] === '(')
      ++depth;
    else if (text[i] === ')' && --depth === 0)
      return i;
  }
  return text.length;
}

// [from, to) of text split at the commas outside parentheses.
function topLevelItems(text, from, to) {
  const items = [];
  let depth = 0;
  let start = from;
  for (let i = from; i < to; ++i) {
    if (text[i] === '(')
      ++depth;
    else if (text[i] === ')')
      --depth;
    else if (text[i] === ',' && depth === 0) {
      items.push(text.slice(start, i));
      start = i + 1;
    }
  }
  items.push(text.slice(start, to));
  return items;
}

// The functions the product may call without a schema: Oracle's own. A name missing here is a
// function Oracle lacks (NOW, IFNULL, SUBSTRING, ...) until someone checks it and adds it.
const oracleFunctions = new Set(['ABS', 'AVG', 'CAST', 'CEIL', 'COALESCE', 'CONCAT', 'COUNT', 'DECODE', 'EXTRACT',
  'FLOOR', 'GREATEST', 'INITCAP', 'INSTR', 'LEAST', 'LENGTH', 'LOWER', 'LPAD', 'LTRIM', 'MAX', 'MIN', 'MOD', 'NULLIF',
  'NVL', 'NVL2', 'REPLACE', 'ROUND', 'ROW_NUMBER', 'RPAD', 'RTRIM', 'SIGN', 'SUBSTR', 'SUM', 'TO_CHAR', 'TO_DATE',
  'TO_NUMBER', 'TRANSLATE', 'TRIM', 'TRUNC', 'UPPER']);
// Words a name followed by "(" can be without calling anything.
const notCalls = new Set(['ALL', 'AND', 'ANY', 'AS', 'BEGIN', 'BETWEEN', 'BY', 'CASE', 'CHAR', 'DATE', 'DECIMAL',
  'DECLARE', 'DELETE', 'ELSE', 'END', 'EXCEPTION', 'EXISTS', 'FLOAT', 'FROM', 'HAVING', 'IN', 'INSERT', 'INTEGER',
  'INTO', 'IS', 'JOIN', 'KEY', 'LIKE', 'NOT', 'NUMBER', 'NUMERIC', 'ON', 'OR', 'OVER', 'PRAGMA', 'PRIOR', 'RETURNING',
  'SELECT', 'SET', 'SOME', 'TABLE', 'THEN', 'TIMESTAMP', 'UNION', 'UPDATE', 'USING', 'VALUES', 'VARCHAR', 'VARCHAR2',
  'WHEN', 'WHERE', 'WITH']);
// Reserved by Oracle: no alias may take these names.
const reservedNames = new Set(['LEVEL', 'ROWID', 'ROWNUM', 'UID', 'USER', 'SYSDATE']);
// Words before which a reserved name is an expression, not an alias.
const beforeExpressions = new Set(['SELECT', 'DISTINCT', 'BY', 'AND', 'OR', 'WHERE', 'ON', 'THEN', 'ELSE', 'WHEN',
  'NOT', 'IN', 'HAVING', 'RETURN', 'VALUES', 'SET', 'LIKE', 'BETWEEN', 'IS']);

const isBlock = (sql) => /^\s*(BEGIN|DECLARE)\b/i.test(sql);

// What Oracle refuses or does differently from the other engines where its grammar cannot see,
// one rule each: [id, test(statement) -> messages]. The self-check proves each rule with a
// statement of refused.sql that only it refuses.
const rules = [
  ['for-update', ({ text }) => (/\bFOR\s+UPDATE\b/i.test(text)
      && (/\b(DISTINCT|UNIQUE|UNION|INTERSECT|MINUS|CONNECT\s+BY)\b|\bGROUP\s+BY\b/i.test(text)
          || /\b(COUNT|SUM|AVG|MIN|MAX)\s*\(/i.test(text) || /\bFROM\s*\(/i.test(text))
    ? ['FOR UPDATE on rows that are not plain rows of a table (ORA-01786, ORA-02014)'] : [])],
  // An empty text is NULL: compared with anything it is never true, and COALESCE(x, '') is x.
  ['empty-compared', ({ empties }) => (/(=|<>|!=|\bLIKE)\s*EMPTY_TEXT|EMPTY_TEXT\s*(=|<>|!=)|\b(COALESCE|NVL)\s*\([^()]*,\s*EMPTY_TEXT\s*\)/i.test(empties)
    ? ["compares with '' or falls back to it, which Oracle holds as NULL"] : [])],
  ['empty-bound-compared', ({ text, emptyBound }) => {
    const where = text.search(/\b(WHERE|HAVING|ON)\b/i);
    if (where < 0)
      return [];
    const conditions = text.slice(where);
    return emptyBound.filter((name) => {
      const p = `:${name.replace(/[$]/g, '\\$')}\\b`;
      return new RegExp(`(=|<>|!=|\\bLIKE)\\s*${p}|${p}\\s*(=|<>|!=|\\bLIKE\\b)|\\bIN\\s*\\([^)]*${p}`, 'i').test(conditions);
    }).map((name) => `compares :${name}, bound as '', which Oracle binds as NULL`);
  }],
  ['empty-written', ({ empties }) => {
    const values = empties.search(/\bVALUES\s*\(/i);
    const inValues = values >= 0 && /[(,]\s*EMPTY_TEXT\s*(?=[,)])/.test(empties.slice(values));
    return inValues ? ["writes '', which Oracle stores as NULL"] : [];
  }],
  ['boolean-literal', ({ sql, text }) => (!isBlock(sql) && /\b(TRUE|FALSE)\b/i.test(text)
    ? ['TRUE or FALSE in SQL, which has no boolean (ORA-00904)'] : [])],
  ['cast-type', ({ text }) => {
    const found = [];
    for (const m of text.matchAll(/\bCAST\s*\(/gi)) {
      const open = m.index + m[0].length - 1;
      const inside = text.slice(open + 1, closing(text, open));
      const type = inside.match(/\bAS\s+([A-Za-z_][\w ]*?)\s*(\(|$)/i);
      if (!type)
        continue;
      const name = type[1].toUpperCase();
      if (['VARCHAR', 'VARCHAR2', 'NVARCHAR2', 'CHAR', 'NCHAR', 'RAW'].includes(name) && type[2] !== '(')
        found.push(`CAST to ${name} without a length (ORA-00906)`);
      else if (!['VARCHAR', 'VARCHAR2', 'NVARCHAR2', 'CHAR', 'NCHAR', 'RAW', 'NUMBER', 'NUMERIC', 'DECIMAL', 'INTEGER',
        'INT', 'SMALLINT', 'FLOAT', 'REAL', 'DOUBLE PRECISION', 'DATE', 'TIMESTAMP', 'CLOB', 'BLOB'].includes(name))
        found.push(`CAST to ${name}, a type Oracle lacks (ORA-00902)`);
    }
    return found;
  }],
  ['function', ({ text }) => {
    const found = [];
    for (const m of text.matchAll(/(^|[^.\w$#"])([A-Za-z_][\w$#]*)\s*\(/g)) {
      const name = m[2].toUpperCase();
      // A table's name before its column list is no call.
      if (notCalls.has(name) || /\b(INTO|FROM|JOIN|UPDATE|TABLE)\s*$/i.test(text.slice(0, m.index + m[1].length)))
        continue;
      const open = m.index + m[0].length - 1;
      if (!oracleFunctions.has(name))
        found.push(`${name}(), a function Oracle lacks or the product may not call (ORA-00904)`);
      else if (name === 'CONCAT' && topLevelItems(text, open + 1, closing(text, open)).length !== 2)
        found.push('CONCAT of other than two arguments (ORA-00909)');
    }
    return found;
  }],
  ['reserved-alias', ({ text }) => {
    const found = [];
    const words = [...text.matchAll(/[A-Za-z_][\w$#]*|[(),=<>]|'\s*'|"[^"]*"/g)].map((w) => w[0]);
    for (let i = 1; i < words.length; ++i) {
      const word = words[i].toUpperCase();
      if (!reservedNames.has(word))
        continue;
      const before = words[i - 1].toUpperCase();
      const after = (words[i + 1] || '').toUpperCase();
      const alias = before === 'AS'
        || (!beforeExpressions.has(before) && !/^[(,=<>]$/.test(before) && (after === ',' || after === 'FROM' || after === '' || after === ')'));
      if (alias)
        found.push(`${word} as an alias, a word Oracle reserves (ORA-00923)`);
    }
    return found;
  }],
  ['nextval-with', ({ text }) => (/\bNEXTVAL\b/i.test(text) && /\b(DISTINCT|UNION|ORDER\s+BY|GROUP\s+BY)\b/i.test(text)
    ? ['NEXTVAL with DISTINCT, ORDER BY, GROUP BY or UNION (ORA-02287)'] : [])],
  ['group-by-alias', ({ text }) => {
    const aliases = new Set();
    for (const m of text.matchAll(/([\w$#.)]+)\s+AS\s+([A-Za-z_][\w$#]*)/gi)) {
      if (m[1].toUpperCase().split('.').pop() !== m[2].toUpperCase())
        aliases.add(m[2].toUpperCase());
    }
    for (const m of text.matchAll(/\)\s+([A-Za-z_][\w$#]*)\s*(?=,|\bFROM\b)/gi))
      aliases.add(m[1].toUpperCase());
    const found = [];
    for (const m of text.matchAll(/\bGROUP\s+BY\b([\s\S]*?)(?=\bHAVING\b|\bORDER\b|\bUNION\b|\)|$)/gi)) {
      for (const item of m[1].split(',').map((x) => x.trim().toUpperCase())) {
        if (aliases.has(item))
          found.push(`GROUP BY the alias ${item}, which Oracle does not see there (ORA-00904)`);
      }
    }
    return found;
  }],
  ['lower-case-quoted', ({ sql }) => {
    const text = literalsMasked(sql);
    const found = [];
    for (const m of text.matchAll(/"([a-z_][a-z0-9_$#]*)"/g)) {
      if (!new RegExp(`\\bAS\\s+"${m[1]}"`).test(text))
        found.push(`"${m[1]}" names nothing: Oracle's names are upper case (ORA-00904)`);
    }
    return found;
  }],
];

function semanticRefusals(sql, emptyBound) {
  const statement = {
    sql,
    emptyBound,
    text: masked(sql),
    empties: sql.replace(/--[^\n]*|\/\*[\s\S]*?\*\/|'(?:[^']|'')*'/g, (m) => (m === "''" ? ' EMPTY_TEXT ' : ' x ')),
  };
  const found = [];
  for (const [id, test] of rules)
    found.push(...test(statement).map((message) => ({ id, message })));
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

// The statement sites of the product (statement-sites.txt): "FILE: LITERAL" with " ~ REGEX"
// or " ~ - WHY" after it. A site matches a statement that holds its literal at a statement's
// start, the start of a parenthesis or after UNION (%1... stand for anything), or its REGEX.
function sitesOf(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.trim() !== '' && !l.startsWith('#')).map((line) => {
    const colon = line.indexOf(': ');
    const site = { file: line.slice(0, colon), line };
    const rest = line.slice(colon + 2);
    const tilde = rest.indexOf(' ~ ');
    site.literal = tilde >= 0 ? rest.slice(0, tilde) : rest;
    const how = tilde >= 0 ? rest.slice(tilde + 3) : null;
    site.statement = !(how && how.startsWith('-'));
    if (how && site.statement)
      site.pattern = new RegExp(how, 'i');
    else if (site.statement) {
      const text = site.literal.replace(/\\n/g, '\n').replace(/\\"/g, '"').replace(/\\\\/g, '\\').trim();
      const pieces = text.split(/%\d+/).map((p) => p.trim().split(/\s+/).filter(Boolean)
        .map((w) => w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('\\s+'));
      site.pattern = new RegExp(`(?:^|\\(|\\bUNION(?:\\s+ALL)?)\\s*${pieces.join('[\\s\\S]*?')}`, 'i');
    }
    return site;
  });
}

// The literals of the product's sources that start a statement's text, as "FILE: LITERAL".
const statementStart = /^\s*(SELECT|INSERT|UPDATE|DELETE|BEGIN|DECLARE|SET\s+ROLE|SAVEPOINT|ROLLBACK|COPY|MERGE|LOCK)(\s|$)/i;
function literalSitesIn(root, folders) {
  const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]));
  const found = new Set();
  for (const folder of folders) {
    for (const file of walk(path.join(root, folder)).filter((f) => f.endsWith('.cpp')).sort()) {
      const text = fs.readFileSync(file, 'utf8').replace(/\/\/[^\n]*/g, '');
      for (const m of text.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) {
        if (statementStart.test(m[1]))
          found.add(`${path.relative(root, file)}: ${m[1].trim()}`);
      }
    }
  }
  return found;
}

// --dir DIR: the statements the test programs wrote down, each file of DIR: every product
// statement must parse, and every statement site must have sent one.
// --sites FILE: the product's statement sites; a statement that matches none is the tests' own.
// --sources ROOT: with --sites, the self-check that the list holds every site of ROOT's src/
// and tools/, and no other.
// --accept FILE / --refuse FILE: the gate's own check, each statement must parse / be refused,
// and every rule must refuse a statement of FILE.
// --tests-own FILE: statements the test programs send through the product's own statement
// builders (a search over a test's own table, a deliberate error), which the module never sends.
function main(args) {
  const toParse = [];
  const toRefuse = [];
  const accepted = [];
  const testsOwn = new Set();
  let sites = null;
  let sources = null;
  for (let i = 0; i < args.length; i += 2) {
    const [option, value] = [args[i], args[i + 1]];
    if (option === '--dir')
      toParse.push(...fs.readdirSync(value).filter((f) => f.endsWith('.sql')).sort().map((f) => path.join(value, f)));
    else if (option === '--accept')
      accepted.push(value);
    else if (option === '--refuse')
      toRefuse.push(value);
    else if (option === '--tests-own')
      statementsOf(value).forEach((s) => testsOwn.add(s.sql));
    else if (option === '--sites')
      sites = sitesOf(value);
    else if (option === '--sources')
      sources = value;
    else
      throw new Error(`unknown option ${option}`);
  }
  let failed = false;

  // The list of sites against the sources.
  if (sites && sources) {
    const listed = new Set(sites.map((s) => `${s.file}: ${s.literal}`));
    const inSource = literalSitesIn(sources, ['src', 'tools']);
    for (const site of inSource) {
      if (!listed.has(site)) {
        console.log(`SITE MISSING from the list of statement sites: ${site}`);
        failed = true;
      }
    }
    for (const site of listed) {
      if (!inSource.has(site)) {
        console.log(`SITE GONE from the sources, still listed: ${site}`);
        failed = true;
      }
    }
    console.log(`statement sites: ${listed.size} listed, ${inSource.size} in the sources`);
    if (failed)
      console.log('(a site is a line "FILE: LITERAL" of tests/oracle/statement-sites.txt; its header tells the rest)');
  }

  // What the test programs sent.
  if (toParse.length > 0) {
    const seen = new Set();
    const refused = [];
    let product = 0;
    let theirs = 0;
    const exercised = new Set();
    for (const file of toParse) {
      for (const statement of statementsOf(file)) {
        if (seen.has(statement.entry) || testsOwn.has(statement.sql))
          continue;
        seen.add(statement.entry);
        const from = sites ? sites.filter((s) => s.statement && s.pattern.test(statement.sql)) : [];
        if (sites && from.length === 0) {
          ++theirs;
          continue;
        }
        from.forEach((s) => exercised.add(s.line));
        ++product;
        const { message } = refusal(statement);
        if (message)
          refused.push({ sql: statement.entry, message, file: path.basename(file) });
      }
    }
    for (const r of refused)
      console.log(`REFUSED (${r.file}): ${r.message}\n${r.sql}\n`);
    const statementSites = sites ? sites.filter((s) => s.statement) : [];
    const unexercised = statementSites.filter((s) => !exercised.has(s.line));
    for (const s of unexercised)
      console.log(`SITE NEVER EXERCISED by a recorded test run: ${s.line}`);
    console.log(`oracle grammar: ${product - refused.length} product statements parsed (of ${statementSites.length} statement sites), ${refused.length} refused`);
    console.log(`the tests' own statements, not judged: ${theirs}`);
    if (product === 0)
      console.log('no product statement to parse: did the test programs write theirs down?');
    failed = failed || refused.length > 0 || unexercised.length > 0 || product === 0;
  }

  // The gate's own check: what Oracle takes, what it refuses, and a proof for every rule.
  for (const file of accepted) {
    for (const statement of statementsOf(file)) {
      const { message } = refusal(statement);
      console.log(message ? `REFUSED, though Oracle takes it: ${message}\n  ${statement.entry}` : `taken: ${statement.entry}`);
      failed = failed || message !== '';
    }
  }
  if (toRefuse.length > 0) {
    const proofs = new Map();
    for (const file of toRefuse) {
      for (const statement of statementsOf(file)) {
        const { message, rules: by, grammarRefused } = refusal(statement);
        console.log(message ? `refused as it must be: ${message}\n  ${statement.entry}` : `TAKEN, though Oracle refuses it:\n  ${statement.entry}`);
        failed = failed || !message;
        if (!grammarRefused && by.length === 1 && !proofs.has(by[0]))
          proofs.set(by[0], statement.entry);
      }
    }
    for (const [id] of rules) {
      if (proofs.has(id)) {
        console.log(`rule ${id}: proven by\n  ${proofs.get(id)}`);
      } else {
        console.log(`RULE ${id} WITHOUT A PROOF: no statement of the refused list is refused by it alone`);
        failed = true;
      }
    }
  }
  return failed ? 1 : 0;
}

process.exit(main(process.argv.slice(2)));
