/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*EXIT and CYCLE inside a CASE leave or continue the enclosing loop.*/
void s( long *n )
{
	long int i, j, _l0;

	for( i=1; i <= *n; i++ ){
		for( j=1; j <= *n; j++ ){
			_l0 = j;
			if( _l0 == 1 ){
				continue;
				}
			else if( _l0 == 2 ){
				goto OUTER_CONT;
				}
			else if( _l0 == 3 ){
				break;
				}
			else{
				goto OUTER_BREAK;
			}
			}
	OUTER_CONT:
		;}
	OUTER_BREAK:
	return;
}
