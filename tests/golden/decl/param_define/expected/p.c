/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#define	N	10
#define	M	(N + 1)
#define	C	"abc"
#define	D	"abc  "
#define	E	"wx"
#define	K	(-3)
#define	X	((float)2)
#define	L	TRUE
#define	Y	(1.5e0*N)

void one()
{

	return;
}
void two()
{

	return;
}
#undef	N
#define	N	20

void three()
{

	return;
}
