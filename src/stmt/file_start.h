// src/stmt/file_start.h - the head of every C file.
#pragma once

// The banner comment and, unless -CT=n, the file prologue, into Hold.
void write_file_head();
