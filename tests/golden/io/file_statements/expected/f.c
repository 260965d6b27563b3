/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*OPEN, CLOSE, INQUIRE and the positioning statements as run-time calls.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	char acc[12+1];
	LOGICAL32 e;
	short int _i0;
	long int n, k, m;

	f77ini(argc,argv);
	open_unit( 10, "a.dat", "OLD", "", "", 0 );
	IOCATCH();
	open_unit( 11, "b.dat", "", "UNFORMATTED", "DIRECT", 40 );
	k = UERR(11);
	if( UERR(11) > 0 || (UFP(11) && ferror(UFP(11))) )	goto L_99;
	open_sequnit( 12, "c.dat", "", "", "APPEND" );
	open_unit( 13, "d.dat", "RO", "", "", 0 );
	setu_blank( 13, "ZERO" );
	setu_pad( 13, "NO" );
	open_unit( 14, "", "SCRATCH", "", "", 0 );
	close_unit( 10, "" );
	IOCATCH();
	close_unit( 11, "DELETE" );
	k = UERR(11);
	_i0 = inqu_unit("x.dat");
	e = !access(prep_fn("x.dat"), 0 );
	inqu_acc( 10, acc );  strpad(acc,' ',12); acc[12] = '\0';
	k = ftell(UFP(10))/URECL(10) + 1;
	n = 10;
	e = inqu_opened(10);
	m = URECLW(10);
	rewind( UFP(10) );	URESETF( 10 );
	rewind( UFP(10) );	URESETF( 10 );
	k = UERR(10);
	bkspunit( 10 );
	IOCATCH();
	endfil( 10 );
	if( UERR(10) > 0 || (UFP(10) && ferror(UFP(10))) )	goto L_99;
L_99:
	;
	clos_units();
	exit(0);
}
