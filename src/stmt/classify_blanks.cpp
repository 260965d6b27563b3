// src/stmt/classify_blanks.cpp - a statement's leading name split by blanks or by a line break,
// written together before the classifier reads its first word; a keyword run on into a name,
// written apart from it.
//
// The look goes over the statement's text without its blanks (character constants kept whole,
// an inline comment or ';' ending it). It stays on the current line and consumes nothing,
// unless what the line holds cannot settle the word: a name that runs to the end of the line
// and may go on into a longer keyword (DIMEN / SION, END / IF), or a DO head whose ',' may come
// on a continuation line. The lines read over for that are given back as pushed-back text.
// On the current line, the respelled name keeps the column where it began and blanks fill the
// columns it no longer needs, so that every column after it stays where it was; a keyword with
// no blank to spare is given back as pushed-back text, its columns blanked.
#include "stmt/classify.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "input/reader.h"
#include "pp/macro.h"

namespace {

bool name_char(int c) { return isalnum(c) || c == '_'; }

// The statement's text being looked at: lines already read over (`taken` characters), then the
// current line from column `start`; and the same without blanks.
struct head_text {
    std::string raw;
    size_t taken = 0;
    int start = 0;
    std::string text;        // raw without blanks
    std::vector<size_t> at;  // the index in raw of each character of text
    bool open = false;       // text reaches the end of the line: the statement may go on
};

// Appends the current line from `start` to what was taken (unless the statement has ended) and
// reads the whole without blanks.
void look(head_text &h, bool line) {
    h.raw.resize(h.taken);
    if (line && h.start < card.len) h.raw.append(card.text + h.start, card.len - h.start);
    h.text.clear();
    h.at.clear();
    h.open = line;
    char quote = 0;
    for (size_t i = 0; i < h.raw.size(); ++i) {
        char c = h.raw[i];
        if (quote) {
            if (c != quote) continue;
            quote = 0;
        } else if (c == ' ' || c == '\t') {
            continue;
        } else if (c == ';' || c == inline_comment_char()) {
            h.open = false;
            return;
        } else if (c == '\'' || c == '"') {
            quote = c;
        }
        h.text += c;
        h.at.push_back(i);
    }
}

// The index after the parenthesised group that begins at `i`; npos when it is not closed.
size_t after_group(const std::string &s, size_t i) {
    for (int depth = 0; i < s.size(); ++i) {
        depth += (s[i] == '(') - (s[i] == ')');
        if (depth == 0) return i + 1;
    }
    return std::string::npos;
}

enum class answer { no, yes, unsure };

// name [group [group]] '=' expr, where for a DO head no ',' outside parentheses follows the
// '=' (DO 10 I = 1, 5 is a loop, DO 10 I = 1.5 assigns to DO10I). Unsure while that ',' may
// still come on a continuation line.
answer assigns(const std::string &s, size_t name_len, bool open) {
    size_t i = name_len;
    int groups = 0;
    for (; groups < 2 && i < s.size() && s[i] == '('; ++groups)
        if ((i = after_group(s, i)) == std::string::npos) return answer::no;
    if (i >= s.size() || s[i] != '=' || (i + 1 < s.size() && s[i + 1] == '=')) return answer::no;
    // PARAMETER N = 3 is the unbounded PARAMETER form, not an assignment to PARAMETERN.
    if (strncasecmp(s.c_str(), "parameter", 9) == 0) return answer::no;
    // A DO variable takes no subscript: DOUBLE PRECISION(1) = 2 assigns.
    if (groups || strncasecmp(s.c_str(), "do", 2) != 0) return answer::yes;
    for (int depth = 0; ++i < s.size();) {
        depth += (s[i] == '(') - (s[i] == ')');
        if (s[i] == ',' && depth == 0) return answer::no;
    }
    return open ? answer::unsure : answer::yes;
}

// The words looked for: one word, or the statement keywords when `word` is null.
size_t longest_prefix(const std::string &name, const char *word) {
    if (!word) return longest_keyword_prefix(name);
    size_t n = strlen(word);
    return name.size() >= n && strncasecmp(name.c_str(), word, n) == 0 ? n : 0;
}

bool begins_longer(const std::string &name, const char *word) {
    if (!word) return begins_longer_keyword(name);
    return name.size() < strlen(word) && strncasecmp(name.c_str(), word, name.size()) == 0;
}

// Are the characters of raw up to `end` the first word, blanks and one more word, the whole of
// it (END IF, GO TO, DOUBLE PRECISION, which the classifier joins itself)?
bool two_words(const std::string &raw, size_t first_len, size_t end) {
    size_t i = first_len;
    while (i <= end && (raw[i] == ' ' || raw[i] == '\t'))
        ++i;
    for (; i <= end; ++i)
        if (!name_char((unsigned char)raw[i])) return false;
    return end + 1 >= raw.size() || !name_char((unsigned char)raw[end + 1]);
}

bool is_macro(std::string name) {
    for (char &c : name)
        c = (char)tolower((unsigned char)c);
    return macro_value(name.c_str()) != nullptr;
}

struct verdict {
    bool more;  // the next line is needed
    size_t n;   // characters of text to write together; 0 when nothing changes
};

verdict decide(const head_text &h, const char *word) {
    const std::string &s = h.text;
    size_t name_len = 0;
    while (name_len < s.size() && name_char((unsigned char)s[name_len]))
        ++name_len;
    std::string name = s.substr(0, name_len);
    if (name_len == s.size() && h.open && begins_longer(name, word)) return {true, 0};
    size_t first_len = 0;
    while (first_len < h.raw.size() && name_char((unsigned char)h.raw[first_len]))
        ++first_len;
    if (word) {
        size_t n = longest_prefix(name, word);
        return {false, n > first_len ? n : 0};
    }
    std::string first = h.raw.substr(0, first_len);
    bool known = known_first_word(first.c_str());
    if (name_len <= first_len && (known || is_macro(first))) return {false, 0};
    switch (assigns(s, name_len, h.open)) {
    case answer::yes: return {false, known && name_len > first_len ? name_len : 0};
    case answer::unsure: return {true, 0};
    case answer::no: break;
    }
    // The keyword ends inside the first word when it runs on into a name (CALLSUB(X),
    // DIMENSIONA(3), DO10I=1,5).
    size_t kw = longest_prefix(name, nullptr);
    if (kw == 0 || kw == first_len || (known && two_words(h.raw, first_len, h.at[kw - 1])))
        return {false, 0};
    if (first_len >= name_len && keyword_with_number(name)) return {false, 0}; // GOTO10: read whole
    // DO runs on into a label, or into the variable of a loop (an '=' the assignment test
    // refused); DOUBLE X is neither.
    if (kw == 2 && strncasecmp(name.c_str(), "do", 2) == 0 && !isdigit((unsigned char)name[kw]) &&
        s.find('=') == std::string::npos)
        return {false, 0};
    return {false, kw};
}

// Writes the first `n` characters of text together (none when 0) and gives back the lines taken.
void respell(const head_text &h, size_t n) {
    std::string taken = h.raw.substr(0, h.taken);
    size_t end = n ? h.at[n - 1] : 0;
    if (n && end >= h.taken) { // the word ends on the current line
        std::string word = h.text.substr(0, n);
        int cols = (int)(end - h.taken) + 1;
        if (!h.taken && cols > (int)n) {
            respell_line(h.start, word + std::string(cols - (int)n, ' '));
            return;
        }
        respell_line(h.start, std::string(cols, ' '));
        push_text(word.c_str());
        return;
    }
    if (n) taken = h.text.substr(0, n) + ' ' + std::string(end + 1 - n, ' ') + taken.substr(end + 1);
    push_text(taken.c_str());
}

} // namespace

void join_split_word(const char *word) {
    head_text h;
    h.start = unread_line_column();
    if (h.start < 0 || h.start >= card.len || !isalpha((unsigned char)card.text[h.start])) return;
    look(h, true);
    verdict v = decide(h, word);
    while (v.more) {
        h.raw.resize(h.taken);
        bool goes_on = take_line_and_read_on(h.start, h.raw);
        h.taken = h.raw.size();
        h.start = card.scan;
        look(h, goes_on);
        v = decide(h, word);
    }
    if (v.n || h.taken) respell(h, v.n);
}

void join_split_head() { join_split_word(nullptr); }
