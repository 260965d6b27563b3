/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=_*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-CT=_: the trailing '_' reaches every procedure name, wherever it is first classified: the
 *routine's own name, CALL, a function reference and EXTERNAL; a dummy procedure keeps its name.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int _l0;
	float x, _f0;
	double f_();
	void bar_(), foo_(), baz_();

	f77ini(argc,argv);
	foo_( ADR(_l0,1) );
	x = f_( ADR(_f0,2.0) );
	baz_( bar_ );
	clos_units();
	exit(0);
}
void foo_( long *i )
{

	return;
}
void baz_( void (*g)() )
{

	(*g)();
	return;
}
