/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=n9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
void f90nl( long *u )
{
/*The Fortran 90 writer, and a transfer as a logical IF's body.*/
	long int k;
	float a[3][2-(0)+1];
	static NAMELIST out[] = {
	 { NULL, "k", LONG,0, 1,1 },
	 { NULL, "a", FLOAT,0, 3,3, 2,{0,1},{2,3} } };
	/*Initialize Namelist Objects: nlgrp[i].obj = &object;*/
	out[0].obj = &k;
	out[1].obj = a;
	/*finished initializing Namelist Objects*/

	if( *u > 0 )
		{
		IOCATCH_ERR();
		wrt90namelist( *u, "out", out, sizeof(out)/sizeof(NAMELIST) );
		if( UERR(*u) > 0 || (UFP(*u) && ferror(UFP(*u))) )	goto L_10;
		}
	readnamelist( *u, "out", out, sizeof(out)/sizeof(NAMELIST) );
L_10:
	;
	return;
}
