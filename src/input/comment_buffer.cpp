// src/input/comment_buffer.cpp - comments waiting, in order, for the statement they precede.
#include <deque>

#include "input/include_stack.h"
#include "input/reader.h"

// A comment and the source file it was read from.
struct pending_comment {
    std::string text;
    int level;           // include-stack level
    std::string origin;  // path of that file
};
static std::deque<pending_comment> comments;
static bool no_comment_switch = false;

void set_no_comments(bool on) { no_comment_switch = on; }
bool no_comments() { return no_comment_switch; }

void keep_comment(const std::string &text) {
    if (no_comment_switch) return;
    const char *name = current_file_name();
    comments.push_back({text, source_depth(), name ? name : ""});
}

int pending_comments() { return (int)comments.size(); }

std::string take_comment() {
    if (comments.empty()) return "";
    std::string text = std::move(comments.front().text);
    comments.pop_front();
    return text;
}

const char *peek_comment() { return comments.empty() ? nullptr : comments.front().text.c_str(); }

const char *peek_comment_origin(int *level) {
    if (comments.empty()) return nullptr;
    if (level) *level = comments.front().level;
    return comments.front().origin.c_str();
}

void drop_comment() {
    if (!comments.empty()) comments.pop_front();
}

void clear_comments() { comments.clear(); }
