/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=% pf - prototypes*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "vms.h"
#include <kvio.h>

main( int argc, char *argv[] )
{
	char c[5+1];
	float x[4];
	vaxdescr _des0;

	f77ini(argc,argv);
	lib( DESCRA(_des0,x,sizeof(x),DTYPE_F), 1 );
	lib( DESCRC(_des0,c,5), 2 );
	lib( DESCRC(_des0,c,5), 3 );
	clos_units();
	exit(0);
}
