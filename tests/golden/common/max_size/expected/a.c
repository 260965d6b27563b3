/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=mf*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "projexts.h"
/*-COM=m: blocks marked DIFF in kvcomsiz.dat live in projexts.h storage
 *and each routine overlays its own layout on it.
 */
#include <kvio.h>
struct t_same {
	float x;
	}	same;


main( int argc, char *argv[] )
{
	struct {
		float a;
		double d;
		}	*_blk = (void*)&blk;
	struct {
		long i;
		}	*_lower = (void*)&lower;

	f77ini(argc,argv);
	_blk->a = same.x + _lower->i;
	clos_units();
	exit(0);
}
