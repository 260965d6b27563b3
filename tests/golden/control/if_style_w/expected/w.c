/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: s=w*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Block IF with ELSE IF and ELSE, nested; a labelled END IF; logical IFs.*/
void b( long *i, LOGICAL32 *l )
{
	void s1(), s2(), s3();

	if( *i > 2 ){
		s1();
	} else if( *i < 0 ){
		if( *l ){
			s2();
L_10:
			;
		}
	} else if( *l ){
		goto L_10;
	} else{
		s3( i );
	}
	if( !*l )
		s1();
	if( *i == 1 )
		goto L_10;
	return;
}
