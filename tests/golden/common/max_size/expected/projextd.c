/*define max external structure (common transl)*/

#define EXTERN 
#include "projexts.h"

union { char c_space_[8]; long double c_align_; } same;

void extl_def_stub() {;}
