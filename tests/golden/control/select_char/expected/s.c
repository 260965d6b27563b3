/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A CHARACTER selector is copied whole into a temporary of its length; one
 *of unknown length is evaluated once, its value reached through a pointer.
 */
void s( char *c, int c_L, char *d, int d_L )
{
	char *f(), _s0[200+1], _s1[200+1], *_Pc0;
	long int _l0;
	void t();

	strcpy( _s0, nSTR(_s1,c,200) );
	if( f_strcmp(_s0,"A") == 0 ){
		t( ADR(_l0,1) );
		}
	else if( (f_strcmp(_s0,"B") >= 0 && f_strcmp(_s0,"D") <= 0) || (f_strcmp(_s0
		  ,"X") == 0) ){
		t( ADR(_l0,2) );
	}
	_Pc0 = ntS(d,d_L);
	if( f_strcmp(_Pc0,"A") == 0 ){
		t( ADR(_l0,1) );
	}
	_Pc0 = f( d,d_L );
	if( f_strcmp(_Pc0,"A") == 0 ){
		t( ADR(_l0,1) );
		}
	else{
		t( ADR(_l0,2) );
	}
	return;
}
