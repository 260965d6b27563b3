// src/storage/common_pads.cpp - the storage of a COMMON block at its largest size in every C file.
//
// A C file defines a block by the structure of the first routine that uses it there; a later
// routine of the file, or of another file, may lay the block out longer (legal for blank
// COMMON, tolerated for named blocks) and reaches it through a pointer to that storage. Each
// file's structure therefore ends in a char array `_cpad` that brings it up to the largest
// size of the run. The size is known only at the end of the run, so the place of each
// structure's end is noted while the text is written, and the files are mended at the end.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "output/outbuf.h"
#include "storage/common.h"

struct pad_point {
    int file;                 // index in pad_files; -1 while the file is being written
    long offset;              // byte offset in the C file where the padding member goes
    int block;                // comtbl index
    long size;                // FORTRAN size of the structure written there
    long layout;              // ... and its C size (an upper bound)
    std::string indentation;  // of a member line
};

static std::vector<pad_point> points;
static std::vector<std::string> pad_files;

void note_pad_point(int index, outbuf *ob, const std::string &indentation)
{
    if (ob != Passthru || !ob_enabled(ob)) return;
    const comblk &b = comtbl[index];
    points.push_back({-1, ob_offset(ob), index, b.size_file, b.layout_file, indentation});
}

void common_pads_file_done(const std::string &path)
{
    bool any = false;
    for (pad_point &p : points)
        if (p.file < 0) {
            p.file = (int)pad_files.size();
            any = true;
        }
    if (any) pad_files.push_back(path);
}

// The padding member of a structure, or nothing when it already holds the largest layout.
static std::string padding(const pad_point &p)
{
    const comblk &b = comtbl[p.block];
    if (b.layout_max <= p.layout && b.size_max <= p.size) return "";
    long bytes = std::max(b.layout_max, b.size_max) - p.size;
    return strf("%schar _cpad[%ld];\n", p.indentation.c_str(), bytes);
}

static std::string read_whole(const std::string &path)
{
    std::string text;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return text;
    char chunk[8192];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    fclose(f);
    return text;
}

static void mend_file(int file)
{
    const std::string &path = pad_files[file];
    std::string text = read_whole(path);
    bool changed = false;
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        if (p->file != file || p->offset > (long)text.size()) continue;
        std::string pad = padding(*p);
        if (pad.empty()) continue;
        text.insert(p->offset, pad);
        changed = true;
    }
    if (!changed) return;
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) cannot_create(path);
    if (fwrite(text.data(), 1, text.size(), f) != text.size()) starred_fatal("writing to file");
    if (fclose(f) != 0) starred_fatal("unable to properly close output file");
}

void apply_common_pads()
{
    for (int file = 0; file < (int)pad_files.size(); file++) mend_file(file);
    points.clear();
    pad_files.clear();
}
