/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: alloc=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-ALLOC=1: locals of 1024 bytes or more live on the heap.*/
void one()
{
	float small[10];
	float *const big=(float*)malloc(300*sizeof(float));
	if(big== NULL)
		memerr( "unable to allocate object in one()" );

	free((void*)big);
	return;
}
void two()
{
	char text[1100+1];
	long int _i;
#define NALLOC	2
	void *_alloc[NALLOC];
	double (*const w)[200]=(double(*)[200])(_alloc[0]=(void*)malloc(400*sizeof(double)));
	long int *const list=(long*)(_alloc[1]=(void*)malloc(256*sizeof(long)));
	for( _i=0; _i < NALLOC; _i++ ){
		if( _alloc[_i] == NULL )
			memerr( "unable to allocate object in two()" );
	}

	for( _i=0; _i < NALLOC; _i++ )
		free( _alloc[_i] );
	return;
#undef NALLOC
}
