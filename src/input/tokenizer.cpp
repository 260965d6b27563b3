// src/input/tokenizer.cpp - token assembly over the basic scanner.
#include "input/token.h"

int next_token(char *buf) { buf[0] = 0; return TK_EOF; }
void push_token(int, const char *) {}
int peek_token() { return TK_EOF; }
int next_char() { return -1; }
int peek_char() { return -1; }
void set_blank_skipping(bool) {}
bool blank_skipping() { return true; }
int next_basic_token(char *buf) { buf[0] = 0; return TK_EOF; }
int next_unexpanded_token(char *buf) { buf[0] = 0; return TK_EOF; }
void reset_tokenizer() {}
