/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void s( LOGICAL32 *l )
{
	long int _l0;
	void t();

	_l0 = *l;
	if( _l0 == TRUE ){
		t( ADR(_l0,1) );
		}
	else if( _l0 == FALSE ){
		t( ADR(_l0,0) );
	}
	return;
}
