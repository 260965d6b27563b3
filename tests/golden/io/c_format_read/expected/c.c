/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=bs io=c w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=c: a formatted READ becomes fscanf; CHARACTER items are read at most their length.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[8+1];
	LOGICAL32 l;
	byte b;
	short int k;
	long int i;
	float x;
	double d;

	f77ini(argc,argv);
	fscanf( UFPr(5), "%ld %hd %hhd %f %lf %8s %ld ", &i, &k, &b, &x,
	  &d, s, &l );
	clos_units();
	exit(0);
}
