/* runtime/blockdata_defaults.c - empty BLOCK DATA units, so that a program without them links.
 *
 * f77ini calls blk_data and blkdata0..blkdata4 (the names the translator gives BLOCK DATA
 * units). These definitions are weak: a program's own unit of the same name replaces them.
 */
#include "kvrt.h"

__attribute__((weak)) void blk_data(void) {}
__attribute__((weak)) void blkdata0(void) {}
__attribute__((weak)) void blkdata1(void) {}
__attribute__((weak)) void blkdata2(void) {}
__attribute__((weak)) void blkdata3(void) {}
__attribute__((weak)) void blkdata4(void) {}
