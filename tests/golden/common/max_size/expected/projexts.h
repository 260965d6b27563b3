/*max. external structure size (common transl)*/

#ifndef EXTERN
#  define EXTERN extern
#endif

EXTERN union { char c_space_[24]; long double c_align_; } blk;
EXTERN union { char c_space_[8]; long double c_align_; } lower;
