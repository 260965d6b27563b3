/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Procedures as arguments and as dummies: EXTERNAL names are passed by
 *name; a dummy procedure is called through its pointer, as a subroutine
 *or as a function in an expression.
 */
void p( void (*subr)(), double (*func)(), long *n )
{
	long int _l0;
	double ext2();
	void ext1(), run();

	(*subr)( ext1, ext2 );
	run( subr, func, n );
	if( (*func)( n, ADR(_l0,2) ) > 0 )
		(*subr)( func );
	if( ext2( n ) > 0 )
		(*subr)( func );
	return;
}
