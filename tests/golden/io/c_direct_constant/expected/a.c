/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: io=c*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=c: a single item of a direct-access unformatted record moves by fwrite/fread only
 *when it has an address; a constant goes through the record buffer.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int j;

	f77ini(argc,argv);
	open_unit( 12, "d", "", "UNFORMATTED", "DIRECT", 4 );
	sprtunf( UBUF(12), "%li ", 33 );
	fseek_wrt( UFP(12), UOS(12,1), URECL(12), UBUF(12) );
	sprtunf( UBUF(12), "%li ", j + 1 );
	fseek_wrt( UFP(12), UOS(12,2), URECL(12), UBUF(12) );
	fseek( UFP(12), UOS(12,1), SEEK_SET );
	fread( &j, 1, MIN(sizeof(j),URECL(12)), UFP(12) );
	clos_units();
	exit(0);
}
