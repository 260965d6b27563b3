/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=c*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Clean C: every routine declared with its prototype, learned from
 *the whole run (ADD is defined in subs.f); a routine outside the run
 *takes the shape of its first call; calls through a procedure dummy
 *and calls that disagree with the routine's prototype are cast.
 */
#include <kvio.h>

int main( int argc, char *argv[] )
{
	long int n, _l0;
	float x[3][2];
	void add(long*,long*), run(void(*)(void),long*), outer(void);
	(void)_l0;

	f77ini(argc,argv);
	n = 1;
	add( &n, ADR(_l0,2) );
	run( (void (*)(void))add, &n );
	((void (*)(long *, void *))kv_proc((void (*)(void))outer))( &n, 
	  x );
	((void (*)(long *))kv_proc((void (*)(void))outer))( &n );
	clos_units();
	exit(0);
}
void run( void (*s)(void), long *n )
{
	long int _l0;
	(void)_l0;

	((void (*)(long *, long *))s)( n, ADR(_l0,3) );
	return;
}
