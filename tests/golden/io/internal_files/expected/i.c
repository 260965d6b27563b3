/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Internal files: formatted transfers through Iwrt_seqbeg/Ird_seqbeg and INTERNAL_UNIT,
 *list-directed ones through lsprintf (bounded by the file's length) and sscanld. A
 *NUL-terminated variable gets its NUL back after the library filled it.
 */
#include <kvio.h>
void i( char *f, int f_L )
{
	char s[12+1];
	long int n;
	float x;

	Iwrt_seqbeg(s,12,"(i5)");
	wrtfmt( INTERNAL_UNIT, "%ld \n", n );
	s[12] = '\0';
	lsprintf( s, 12, "%ld %g ", n, x );
	s[12] = '\0';
	lsprintf( f, f_L, "%ld ", n );
	Iwrt_seqbeg(f,f_L,"(f8.2)");
	wrtfmt( INTERNAL_UNIT, "%g \n", x );
	sscanld( s, "%ld %f ", &n, &x );
	IOCATCH_END();
	Ird_seqbeg(s+2,5,"(i5)");
	readfmt( INTERNAL_UNIT, "%ld ", &n );
	if( UEOF(INTERNAL_UNIT) )	goto L_10;
	sscanld( ntS(f,f_L), "%ld ", &n );
L_10:
	;
	return;
}
