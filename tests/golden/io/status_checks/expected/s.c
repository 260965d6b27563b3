/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*IOSTAT=, ERR= and END=: IOCATCH() before the statement's first library call, the checks
 *after it; after a list-directed READ they read scanlderr(). A list-directed WRITE goes
 *straight to fprintf and gets no IOCATCH().
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int n, ios;
	static F77FMT _fmts[] = {
	  100, "(i5)",
	  0L,"" };

	f77ini(argc,argv);
	IOCATCH();
	fscanld( UFPr(5), "%ld ", &n );
	ios = scanlderr();
	if( scanlderr() > 0 ) goto L_20;
	if( scanlderr() < 0 ) goto L_10;
	IOCATCH_END();
	readf( 5, "(i5)", "%ld ", &n );
	if( UFP(5) && feof(UFP(5)) )	goto L_10;
	IOCATCH_ERR();
	writef( 6, "(i5)", "%ld \n", n );
	if( UERR(6) > 0 || (UFP(6) && ferror(UFP(6))) )	goto L_20;
	fprintf( UFPw(6), "%ld \n", n );
	ios = UERR(6);
	IOCATCH();
	writef( STDOUT_UNIT, FMTR(100), "%ld \n", n );
	ios = UERR(STDOUT_UNIT);
	if( UERR(STDOUT_UNIT) > 0 || (UFP(STDOUT_UNIT) && ferror(UFP(STDOUT_UNIT))) )	goto L_20;
L_10:
	;
L_20:
	;
	clos_units();
	exit(0);
}
