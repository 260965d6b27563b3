/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=i*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-COM=i: the main routine gets its blocks at run time, so members
 *anchored in COMMON take their values after the blocks are set.
 */
#include <kvio.h>
struct t_c {
	float a[4];
	}	*Pc;


main( int argc, char *argv[] )
{
	void s();
	struct t_c *_c;
	double _e0[1];
	float *x;
	float *const y = (float*)_e0;
	float *const z = (float*)_e0;
	_c = Pc = (void*)gextini("c",sizeof(struct t_c));
	if( Pc==NULL ){
		printf("failed to initialize external structure c - exiting");
		exit( -1 );
		}
	x = (float*)((char*)_c->a +4);

	f77ini(argc,argv);
	x[0] = _c->a[0] + *y + *z;
	s();
	clos_units();
	exit(0);
}
void s()
{
	struct t_c *_c = Pc;
	float *const x = (float*)((char*)_c->a +4);

	x[1] = _c->a[0];
	return;
}
