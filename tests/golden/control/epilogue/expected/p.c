/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*The closing code follows a statement that may fall through to END: a
 *computed GO TO out of range, a conditional jump, a GO TO to a labelled END.
 */
long kf( long *i )
{
	long int kf_v;

L_10:
	switch( *i ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
L_20:
	switch( *i ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
	return(kf_v);
}
void s( long *i )
{

L_10:
	if( *i > 0 )
		goto L_10;
	return;
}
void t( long *i )
{

	if( *i > 0 )
		goto L_99;
	goto L_10;
L_10:
	goto L_99;
L_99:
	;
	return;
}
void u()
{

L_10:
	goto L_10;
}
