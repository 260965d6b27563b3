/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s fxv=%*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*VAX argument forms: by value, by reference without a length, by
 *descriptor for scalars and CHARACTER data and values.
 */
void p( long *i, char *c, int c_L )
{
	char _s0[16+1], _s1[16+1];
	short int k;
	long int _l0;
	float r;
	double d;
	void sub();
	vaxdescr _des0, _des1, _des2, _des3;

	sub( *i, k, c, &r );
	sub( DESCRI(_des0,i), DESCRR(_des1,&r), DESCRD(_des2,&d), DESCRI(_des3,&k) );
	sub( DESCRC(_des0,c,10), DESCRC(_des1,c+1,2), DESCRS(_des2,vcpyncat(_s0,11,nSTR(_s1,c,10)
	  ,"X",NULL)) );
	sub( ADR(_l0,(long)&r) );
	return;
}
