/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=u w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#define	N	5
#define	X	1.5
#define	S	"str"

void one()
{

	return;
}
