/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=pv s=v*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
/*COMMON translations*/
struct t_blk_ {
	float a, b[10];
	}	blk_;
struct t_bc_ {
	long n;
	}	bc_;
/*end of COMMON translations*/

main( int argc, char *argv[] )
{
	/*pointer COMMON transls*/
	struct t_blk_ *_blk_ = &blk_;
	struct t_bc_ *_bc_ = &bc_;
	/*end of pointer COMMON transls*/

	f77ini(argc,argv);
	_blk_->a = _blk_->b[1] + _bc_->n;
	clos_units();
	exit(0);
} /*end of function*/
void /*FUNCTION*/ s()
{
	/*pointer COMMON transls*/
	struct t_blk_ *_blk_ = &blk_;
	struct t_bc_ *_bc_ = &bc_;
	/*end of pointer COMMON transls*/

	_blk_->b[2] = _blk_->a;
	return;
} /*end of function*/
