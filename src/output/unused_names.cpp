// src/output/unused_names.cpp - clean C: "(void)name;" for every parameter and local of a written
// C function that the function never reads, so that no compiler warns of an unused or only
// assigned name (a FORTRAN dummy never referenced, a hidden length the code does not need, a
// temporary a statement reserved, a variable only stored into).
//
// The pass reads the C text korv writes, not C in general: declarations are recognised by their
// first words; a name in the body of a macro the text defines is read where the block calls the
// macro; the arguments of a macro (an upper-case name called) are not taken for reads unless the
// text defines it with every parameter used, so a name read only through a library macro gets a
// "(void)", which is harmless; a store is a name followed by an assignment operator or ++/--,
// after any subscripts and member selections. Whatever the pass cannot tell
// apart it counts as not read: one "(void)" too many never warns, one too few does.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "output/outbuf.h"

namespace {

enum tok_kind { T_NAME, T_PUNCT, T_OTHER };  // T_OTHER: numbers, string and character literals

struct ctok {
    tok_kind kind;
    std::string_view text;
    size_t pos;  // offset in the text
};

bool is_name_start(char c) { return isalpha((unsigned char)c) || c == '_' || c == '$'; }
bool is_name_char(char c) { return isalnum((unsigned char)c) || c == '_' || c == '$'; }

const char *const punct3[] = {"<<=", ">>=", "..."};
const char *const punct2[] = {"->", "++", "--", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=",
                              "*=", "/=", "%=", "&=", "|=", "^=", "<<", ">>"};

size_t punct_length(std::string_view s) {
    for (const char *p : punct3)
        if (s.substr(0, 3) == p) return 3;
    for (const char *p : punct2)
        if (s.substr(0, 2) == p) return 2;
    return 1;
}

// Past a comment, a literal or a preprocessor line starting at i; i itself when none starts.
size_t skip_noise(std::string_view s, size_t i, bool line_start) {
    if (s.compare(i, 2, "/*") == 0) {
        size_t end = s.find("*/", i + 2);
        return end == s.npos ? s.size() : end + 2;
    }
    if (s.compare(i, 2, "//") == 0 || (line_start && s[i] == '#')) {
        size_t j = i;
        while (j < s.size() && s[j] != '\n') j += (s[j] == '\\' && j + 1 < s.size()) ? 2 : 1;
        return j;
    }
    return i;
}

size_t literal_end(std::string_view s, size_t i) {
    char quote = s[i];
    size_t j = i + 1;
    while (j < s.size() && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
    return std::min(j + 1, s.size());
}

size_t number_end(std::string_view s, size_t i) {
    size_t j = i + 1;
    while (j < s.size() && (is_name_char(s[j]) || s[j] == '.' ||
                            ((s[j] == '+' || s[j] == '-') && strchr("eEpP", s[j - 1]))))
        j++;
    return j;
}

std::vector<ctok> c_tokens(std::string_view s) {
    std::vector<ctok> toks;
    bool line_start = true;
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '\n' || isspace((unsigned char)c)) {
            line_start = line_start || c == '\n';
            i++;
            continue;
        }
        if (size_t j = skip_noise(s, i, line_start); j != i) {
            i = j;
            continue;
        }
        line_start = false;
        size_t j;
        tok_kind kind = T_OTHER;
        if (is_name_start(c)) {
            for (j = i + 1; j < s.size() && is_name_char(s[j]);) j++;
            kind = T_NAME;
        } else if (isdigit((unsigned char)c) || (c == '.' && i + 1 < s.size() && isdigit((unsigned char)s[i + 1]))) {
            j = number_end(s, i);
        } else if (c == '"' || c == '\'') {
            j = literal_end(s, i);
        } else {
            j = i + punct_length(s.substr(i));
            kind = T_PUNCT;
        }
        toks.push_back({kind, s.substr(i, j - i), i});
        i = j;
    }
    return toks;
}

// A macro the text defines: its name, parameters and body.
struct c_macro {
    std::string_view name;
    std::vector<std::string_view> params;
    std::vector<ctok> body;
};

std::vector<c_macro> c_macros(std::string_view s) {
    std::vector<c_macro> out;
    for (size_t bol = 0; bol < s.size();) {
        size_t eol = bol;
        while (eol < s.size() && s[eol] != '\n') eol += (s[eol] == '\\' && eol + 1 < s.size()) ? 2 : 1;
        std::string_view line = s.substr(bol, eol - bol);
        bol = eol + 1;
        size_t hash = line.find_first_not_of(" \t");
        if (hash == line.npos || line[hash] != '#') continue;
        std::vector<ctok> toks = c_tokens(line.substr(hash + 1));
        if (toks.size() < 2 || toks[0].text != "define" || toks[1].kind != T_NAME) continue;
        c_macro m{toks[1].text, {}, {}};
        size_t k = 2;
        if (k < toks.size() && toks[k].text == "(" && toks[k].pos == toks[1].pos + toks[1].text.size()) {
            for (k++; k < toks.size() && toks[k].text != ")"; k++)
                if (toks[k].kind == T_NAME) m.params.push_back(toks[k].text);
            k++;
        }
        m.body.assign(toks.begin() + (long)std::min(k, toks.size()), toks.end());
        out.push_back(std::move(m));
    }
    return out;
}

bool word_in(std::string_view w, std::initializer_list<const char *> words) {
    for (const char *x : words)
        if (w == x) return true;
    return false;
}

bool is_qualifier(std::string_view w) {
    return word_in(w, {"static", "extern", "auto", "register", "const", "volatile", "restrict",
                       "inline", "_Thread_local"});
}
bool is_type_word(std::string_view w) {
    return word_in(w, {"void", "char", "short", "int", "long", "float", "double", "signed",
                       "unsigned", "_Bool", "bool", "_Complex"});
}
bool is_tag_word(std::string_view w) { return word_in(w, {"struct", "union", "enum"}); }
bool is_statement_word(std::string_view w) {
    return word_in(w, {"if", "else", "for", "while", "do", "switch", "case", "default", "return",
                       "goto", "break", "continue", "sizeof", "typedef"});
}
bool is_assignment(std::string_view p) {
    return word_in(p, {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "++", "--"});
}

struct declared {
    std::string_view name;
};

struct unused_pass {
    std::string_view text;
    std::vector<ctok> t;
    std::vector<c_macro> macros;
    std::vector<bool> skip;  // declaring occurrences, member names, tag bodies: never a read
    std::vector<std::pair<size_t, std::string>> inserts;

    bool is(size_t i, const char *p) const { return i < t.size() && t[i].text == p; }
    bool name_at(size_t i) const { return i < t.size() && t[i].kind == T_NAME; }

    // The bracket that closes the one at i; t.size() when none does.
    size_t closing(size_t i) const {
        int depth = 0;
        for (size_t k = i; k < t.size(); k++) {
            std::string_view x = t[k].text;
            if (t[k].kind != T_PUNCT) continue;
            if (x == "(" || x == "[" || x == "{") depth++;
            if (x == ")" || x == "]" || x == "}")
                if (--depth == 0) return k;
        }
        return t.size();
    }

    // Declaration specifiers from i: storage classes, qualifiers, type words, one struct/union/
    // enum (its member list skipped) or one typedef name. Returns the first token past them.
    size_t specifiers(size_t i, size_t end) {
        bool typed = false;
        while (i < end && name_at(i)) {
            std::string_view w = t[i].text;
            if (is_qualifier(w)) {
                i++;
            } else if (is_type_word(w)) {
                typed = true;
                i++;
            } else if (is_tag_word(w)) {
                typed = true;
                if (name_at(++i)) i++;
                if (is(i, "{")) {
                    size_t close = closing(i);
                    for (size_t k = i; k <= close && k < t.size(); k++) skip[k] = true;
                    i = close + 1;
                }
            } else if (!typed) {
                typed = true;
                i++;
            } else {
                break;
            }
        }
        return i;
    }

    // One declarator from i to the ',' or ';' (or `end`) closing it; its name, unless it declares
    // a function, goes into `names`. Returns the index of the closing token.
    size_t declarator(size_t i, size_t end, std::vector<declared> &names) {
        int depth = 0, brackets = 0;
        size_t name = t.size();
        for (; i < end; i++) {
            std::string_view x = t[i].text;
            if (depth == 0 && (x == "," || x == ";")) break;
            if (depth == 0 && x == "=") {
                for (; i < end && !(depth == 0 && (is(i, ",") || is(i, ";"))); i++) {
                    if (is(i, "(") || is(i, "[") || is(i, "{")) depth++;
                    if (is(i, ")") || is(i, "]") || is(i, "}")) depth--;
                }
                break;
            }
            if (x == "(" || x == "[" || x == "{") depth++, brackets += x != "(";
            if (x == ")" || x == "]" || x == "}") depth--, brackets -= x != ")";
            if (name == t.size() && brackets == 0 && name_at(i) && !is_qualifier(x)) name = i;
        }
        if (name < t.size() && !is(name + 1, "(")) {
            skip[name] = true;
            names.push_back({t[name].text});
        }
        return i;
    }

    // A declaration from i; returns the index of its ';'.
    size_t declaration(size_t i, size_t end, std::vector<declared> &names) {
        i = specifiers(i, end);
        while (i < end && !is(i, ";")) {
            i = declarator(i, end, names);
            if (is(i, ",")) i++;
        }
        return i;
    }

    bool same_line(size_t a, size_t b) const { return text.find('\n', t[a].pos) > t[b].pos; }

    // A type word, or a type name and a declarator on one line (a macro statement such as
    // "INI_DEBUG_FP" is followed by a statement on the next).
    bool starts_declaration(size_t i) const {
        if (!name_at(i) || is_statement_word(t[i].text)) return false;
        std::string_view w = t[i].text;
        if (is_qualifier(w) || is_type_word(w) || is_tag_word(w)) return true;
        if (name_at(i + 1)) return !is_statement_word(t[i + 1].text) && same_line(i, i + 1);
        return is(i + 1, "*") && (name_at(i + 2) || is(i + 2, "*"));
    }

    // A read of the name at i: anything but a store into it, its elements or its members.
    bool is_read(size_t i) const {
        if (i > 0 && is(i - 1, "*")) return true;  // a store through the pointer
        if (i > 0 && (is(i - 1, "++") || is(i - 1, "--"))) return false;
        size_t k = i + 1;
        while (k < t.size()) {
            if (is(k, "[")) k = closing(k) + 1;
            else if (is(k, ".") && name_at(k + 1)) k += 2;
            else break;
        }
        return !(k < t.size() && t[k].kind == T_PUNCT && is_assignment(t[k].text));
    }

    // The one definition of a macro in the text; null for none or several.
    const c_macro *macro(std::string_view name) const {
        const c_macro *found = nullptr;
        for (const c_macro &m : macros)
            if (m.name == name) {
                if (found) return nullptr;
                found = &m;
            }
        return found;
    }

    static bool body_has(const c_macro &m, std::string_view name, bool reads) {
        for (size_t k = 0; k < m.body.size(); k++) {
            bool member = k > 0 && (m.body[k - 1].text == "." || m.body[k - 1].text == "->");
            bool store = k + 1 < m.body.size() && m.body[k + 1].kind == T_PUNCT && is_assignment(m.body[k + 1].text);
            if (m.body[k].kind == T_NAME && m.body[k].text == name && !member && !(reads && store)) return true;
        }
        return false;
    }

    // A macro of the text whose body uses every parameter hands its arguments on.
    bool keeps_arguments(std::string_view name) const {
        const c_macro *m = macro(name);
        if (!m) return false;
        for (std::string_view p : m->params)
            if (!body_has(*m, p, false)) return false;
        return true;
    }

    // A read in the block itself, or in the body of a macro of the text that the block calls.
    bool read_in(std::string_view name, size_t open, size_t close) const {
        for (size_t k = open + 1; k < close; k++)
            if (t[k].text == name && t[k].kind == T_NAME && !skip[k] && is_read(k)) return true;
        for (const c_macro &m : macros) {
            if (macro(m.name) != &m || !body_has(m, name, true)) continue;
            bool param = false;
            for (std::string_view p : m.params) param = param || p == name;
            if (param) continue;
            for (size_t k = open + 1; k < close; k++)
                if (t[k].text == m.name && t[k].kind == T_NAME && !skip[k]) return true;
        }
        return false;
    }

    // The "(void)" statements go after the token at `after`, on lines of their own indented as
    // the line of `line_of` (one step deeper when it opens the block) when the rest of the line
    // is blank, else on the same line.
    void insert_voids(size_t after, size_t line_of, const std::vector<std::string_view> &names) {
        size_t pos = t[after].pos + t[after].text.size();
        size_t eol = text.find('\n', pos);
        bool own_line = eol != text.npos && text.find_first_not_of(" \t", pos) == eol;
        size_t bol = text.rfind('\n', t[line_of].pos);
        bol = bol == text.npos ? 0 : bol + 1;
        std::string indent(text.substr(bol, text.find_first_not_of(" \t", bol) - bol));
        if (is(line_of, "{")) indent += "\t";
        std::string lines, line = own_line ? indent : "";
        bool first = true;
        for (std::string_view n : names) {
            std::string stmt = "(void)" + std::string(n) + ";";
            if (own_line && !first && line.size() + stmt.size() > 90) {
                lines += line + "\n";
                line = indent;
                first = true;
            }
            line += (first && own_line ? "" : " ") + stmt;
            first = false;
        }
        if (own_line) inserts.push_back({eol + 1, lines + line + "\n"});
        else inserts.push_back({pos, line});
    }

    // The block from the '{' at `open` to its '}': declarations at its level, nested blocks.
    void block(size_t open, size_t close, std::vector<declared> names) {
        size_t last_decl = open, last_start = open;
        bool start = true;
        int parens = 0;
        for (size_t i = open + 1; i < close; i++) {
            if (is(i, "{") && parens == 0) {
                size_t end = closing(i);
                block(i, end, {});
                i = end;
                start = true;
                continue;
            }
            if (start && parens == 0 && starts_declaration(i)) {
                last_start = i;
                i = last_decl = declaration(i, close, names);
                continue;
            }
            bool labelled = start && parens == 0 && (is(i, "case") || is(i, "default") || is(i + 1, ":"));
            if (labelled)
                while (i < close && !is(i, ":")) i++;
            if (is(i, "(")) parens++;
            if (is(i, ")")) parens--;
            start = labelled || (parens == 0 && (is(i, ";") || is(i, "}") || is(i, "else") || is(i, "do")));
        }
        std::vector<std::string_view> unread;
        for (const declared &d : names)
            if (!read_in(d.name, open, close)) unread.push_back(d.name);
        if (!unread.empty()) insert_voids(last_decl, last_start, unread);
    }

    // Parameter names of the function whose list is ( at `open` to ) at `close`, with the
    // declarations of an old-style definition up to the body's '{' at `body`.
    std::vector<declared> parameters(size_t open, size_t close, size_t body) {
        std::vector<declared> names;
        bool old_style = close + 1 < body;
        for (size_t i = open + 1; i < close; i++) {
            size_t end = i;
            for (int depth = 0; end < close && !(depth == 0 && is(end, ",")); end++) {
                if (is(end, "(") || is(end, "[")) depth++;
                if (is(end, ")") || is(end, "]")) depth--;
            }
            if (old_style && end == i + 1 && name_at(i)) {
                skip[i] = true;
                names.push_back({t[i].text});
            } else if (!old_style) {
                size_t d = specifiers(i, end);
                if (d < end) declarator(d, end, names);
            }
            i = end;
        }
        std::vector<declared> ignored;
        for (size_t i = close + 1; i < body; i++) i = declaration(i, body, ignored);
        return names;
    }

    // Member names (after '.' and '->') are never the function's own names; the arguments of a
    // macro (an upper-case name called) may be dropped by its body, unless the text defines it
    // with a body that uses every parameter.
    void mark_members_and_macro_args() {
        for (size_t i = 1; i < t.size(); i++)
            if (t[i].kind == T_NAME && (is(i - 1, ".") || is(i - 1, "->"))) skip[i] = true;
        for (size_t i = 0; i + 1 < t.size(); i++)
            if (is_macro_name(t[i]) && is(i + 1, "(") && !keeps_arguments(t[i].text))
                for (size_t k = i + 2, close = closing(i + 1); k < close; k++) skip[k] = true;
    }

    static bool is_macro_name(const ctok &k) {
        if (k.kind != T_NAME) return false;
        bool letter = false;
        for (char c : k.text) {
            if (islower((unsigned char)c)) return false;
            letter = letter || isupper((unsigned char)c);
        }
        return letter;
    }

    // Each '{' at file level that follows a parameter list (and an old-style declaration list)
    // opens a function body.
    void functions() {
        for (size_t i = 0; i < t.size(); i++) {
            if (is(i, "{")) {
                i = closing(i);
                continue;
            }
            if (!(is(i, "(") && i > 0 && name_at(i - 1))) continue;
            size_t close = closing(i), body = close + 1;
            if (close >= t.size()) return;
            if (!is(body, "{")) {
                if (!name_at(body) || is_statement_word(t[body].text)) {
                    i = close;
                    continue;
                }
                while (body < t.size() && !is(body, "{") && !is(body, "=") && !is(body, "(")) body++;
                if (!is(body, "{") || !is(body - 1, ";")) {
                    i = close;
                    continue;
                }
            }
            size_t end = closing(body);
            if (end >= t.size()) return;
            block(body, end, parameters(i, close, body));
            i = end;
        }
    }
};

}  // namespace

std::string void_unused_names(const std::string &c_text) {
    unused_pass p{.text = c_text, .t = c_tokens(c_text), .macros = c_macros(c_text), .skip = {}, .inserts = {}};
    p.skip.assign(p.t.size(), false);
    p.mark_members_and_macro_args();
    p.functions();
    std::stable_sort(p.inserts.begin(), p.inserts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::string out = c_text;
    for (auto it = p.inserts.rbegin(); it != p.inserts.rend(); ++it) out.insert(it->first, it->second);
    return out;
}
