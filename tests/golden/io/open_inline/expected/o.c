/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: io=o*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=o: simple OPEN and CLOSE statements open and close the stream directly. STATUS='NEW'
 *creates the file exclusively, so an existing file is reported instead of emptied.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	ini_unitstru( 10, "a.dat", "", "", 0 );
	Uf77typ(10) = OLD;
	if( (Ufp(10)=fopen("a.dat","r+")) == NULL ){
		UERR(10) = UNABLE_TO_OPEN_OLD;
	}
	ini_unitstru( 11, "b.dat", "UNFORMATTED", "", 0 );
	Uf77typ(11) = UNKNOWN;
	if( (Ufp(11)=fopen("b.dat","r+b")) == NULL ){
		if( (Ufp(11)=fopen("b.dat","w+b")) == NULL )
			UERR(11) = UNABLE_TO_OPEN_UNKNOWN;
	}
	ini_unitstru( 12, "c.dat", "", "DIRECT", 8 );
	Uf77typ(12) = NEW;
	if( (Ufp(12)=fopen("c.dat","w+bx")) == NULL ){
		UERR(12) = UNABLE_TO_CREATE_NEW;
	}
	ini_unitstru( 13, "d.dat", "", "", 0 );
	Uf77typ(13) = UNKNOWN;
	if( (Ufp(13)=fopen("d.dat","r")) == NULL ){
		UERR(13) = UNABLE_TO_OPEN_READONLY;
	}
	if( UFP(10) && !UPREOPEN(10) ){
		fclose( UFP(10) );
		if( UF77TYP(10)==SCRATCH ){
			if( remove(UFNAME(10)) )
				UERR(10)=UNABLE_TO_DELETE;
			}
		reset_unit( 10 );
	}
	close_unit( 11, "KEEP" );
	clos_units();
	exit(0);
}
