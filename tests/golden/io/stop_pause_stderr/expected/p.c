/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: io=s*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=s: STOP and PAUSE through the library: the code shown by its
 *value and STOP's exit status, a text as a C string, nothing for STOP
 *alone; a logical IF keeps the call in braces.
 */

main( int argc, char *argv[] )
{
	long int n;

	f77ini(argc,argv);
	kv_pause( "WAIT" );
	kv_pause( "" );
	kv_pause( "12" );
	if( n > 0 )
		{
		kv_stop( "300", 300L );
		}
	kv_stop( NULL, 0L );
}
void q()
{

	kv_stop( "it's \"done\"", 0L );
}
