/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void t( char *a, int a_L, char *s, int s_L, char *e, int e_L )
{
	char b[4+1], _s0[16+1], _s1[16+1], _c0[1];
	LOGICAL32 l;
#define NCHRTMPS 1
	CHRTMP _c[NCHRTMPS];
	ini_chrtmp(_c,NCHRTMPS);

/*string temporaries restart at every statement; two in one statement*/
	l = f_strcmp(nSTR(_s0,a,4),b) == 0;
	l = f_strcmp(nSTR(_s0,a,4),b) == 0 && f_strcmp(nSTR(_s1,a,4),b
	  ) != 0;
/*a one-character temporary and an element of the CHRTMP pool*/
	l = f_strcmp(STR1(_c0,e[0]),b) == 0;
	l = f_strcmp(f_concat(&_c[0],ntS(s,s_L),"x",NULL),b) == 0;
	rel_chrtmp(_c,NCHRTMPS);
	return;
#undef	NCHRTMPS
}
void u( char *s, int s_L )
{
	LOGICAL32 l;
#define NCHRTMPS 2
	CHRTMP _c[NCHRTMPS];
	ini_chrtmp(_c,NCHRTMPS);

	l = f_strcmp(f_concat(&_c[0],ntS(s,s_L),"x",NULL),f_concat(&_c[1],ntS(s,s_L)
	  ,"y",NULL)) == 0;
	rel_chrtmp(_c,NCHRTMPS);
	return;
#undef	NCHRTMPS
}
