/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#define AGOTO_K \
	case 32767: goto L_32767; \
	case 40000: goto L_40000;
void a()
{
	short int k;

	k = 32767;
	k = 40000;
L_32767:
	;
L_40000:
	switch( k ){
		AGOTO_K
		default: f_badgoto( k );
		}
#undef	AGOTO_K
}
