// src/input/comment_buffer.cpp - comments waiting, in order, for the statement they precede.
#include <deque>

#include "diag/diag.h"
#include "input/reader.h"

static std::deque<std::string> comments;
static bool no_comment_switch = false;

void set_no_comments(bool on) { no_comment_switch = on; }
bool no_comments() { return no_comment_switch; }

void keep_comment(const std::string &text) {
    if (no_comment_switch) return;
    if ((int)comments.size() >= MAX_PENDING_COMMENTS)
        limit_error_at("too many comments associated with stmt");
    comments.push_back(text);
}

int pending_comments() { return (int)comments.size(); }

std::string take_comment() {
    if (comments.empty()) return "";
    std::string text = std::move(comments.front());
    comments.pop_front();
    return text;
}

const char *peek_comment() { return comments.empty() ? nullptr : comments.front().c_str(); }

void drop_comment() {
    if (!comments.empty()) comments.pop_front();
}

void clear_comments() { comments.clear(); }
