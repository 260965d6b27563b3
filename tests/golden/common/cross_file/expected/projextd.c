/*define max external structure (common transl)*/

union { char c_space_[8]; long double c_align_; } same;
union { char c_space_[8]; long double c_align_; } order;
union { char c_space_[16]; long double c_align_; } size;

void extl_def_stub() {;}
