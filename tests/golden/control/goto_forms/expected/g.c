/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*GO TO in its three forms. The first assigned GO TO comes before any
 *ASSIGN to K: its switch reaches the labels ASSIGNed later too.
 */
#define AGOTO_K \
	case 20: goto L_20; \
	case 30: goto L_30;
void g( long *j )
{
	long int k;

	goto L_10;
L_10:
	switch( *j + 1 ){
		case 1: goto L_10;
		case 2: goto L_20;
		case 3: goto L_30;
		}
L_20:
	switch( k ){
		AGOTO_K
		default: f_badgoto( k );
		}
L_30:
	k = 20;
	switch( k ){
		case 20: goto L_20;
		case 30: goto L_30;
		default: f_badgoto( k );
		}
	k = 30;
	k = 20;
	switch( *j ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
	return;
#undef	AGOTO_K
}
