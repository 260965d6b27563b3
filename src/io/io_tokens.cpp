// src/io/io_tokens.cpp - token look-ahead for the control and I/O lists: a keyword item
// (name '='), an implied DO ('(' with '=' at its own level), single tokens taken on match.
#include <string>
#include <utility>
#include <vector>

#include "input/token.h"
#include "io/io.h"

bool io_accept(int cls)
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    if (c == cls) return true;
    push_token(c, text);
    return false;
}

// Tokens read ahead go back in reverse order, so the next reader sees the first one again.
static void push_back(const std::vector<std::pair<int, std::string>> &read)
{
    for (size_t i = read.size(); i-- > 0;) push_token(read[i].first, read[i].second.c_str());
}

bool keyword_item_follows()
{
    std::vector<std::pair<int, std::string>> read;
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    read.emplace_back(c, text);
    bool keyword = false;
    if (c == TK_NAME) {
        int d = next_token(text);
        read.emplace_back(d, text);
        keyword = d == '=';
    }
    push_back(read);
    return keyword;
}

// The next token is '(' and the parenthesised text has '=' at its own level.
bool impdo_follows()
{
    std::vector<std::pair<int, std::string>> read;
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    read.emplace_back(c, text);
    bool found = false;
    if (c == '(') {
        for (int depth = 1; depth > 0;) {
            c = next_token(text);
            read.emplace_back(c, text);
            if (c == TK_EOS || c == TK_EOF) break;
            if (c == '(') ++depth;
            if (c == ')') --depth;
            if (c == '=' && depth == 1) found = true;
        }
    }
    push_back(read);
    return found;
}
