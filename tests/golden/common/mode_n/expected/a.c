/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=n*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
struct t_blk {
	float a, b[10];
	}	blk;
struct t_bc {
	long n;
	}	bc;


main( int argc, char *argv[] )
{
	struct {
		float a, b[10];
		}	*_blk = (void*)&blk;
	struct {
		long n;
		}	*_bc = (void*)&bc;

	f77ini(argc,argv);
	_blk->a = _blk->b[1] + _bc->n;
	clos_units();
	exit(0);
}
void s()
{
	struct {
		float a, b[10];
		}	*_blk = (void*)&blk;
	struct {
		long n;
		}	*_bc = (void*)&bc;

	_blk->b[2] = _blk->a;
	return;
}
