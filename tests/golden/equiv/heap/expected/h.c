/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: alloc=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-ALLOC=1: automatic sets over 1024 bytes come from the heap through
 *the slots of _alloc after the local objects, checked at entry and
 *freed at every return; smaller and static sets stay declared.
 */
void two()
{
	long int _i;
#define NALLOC	2
	void *_alloc[NALLOC];
	double _e2[1];
	double *const _e1 = (double*)(_alloc[0]=malloc(300*sizeof(double)));
	double *const _e0 = (double*)(_alloc[1]=malloc(500*sizeof(double)));
	float *const a = (float*)_e0;
	float *const b = (float*)_e0;
	float *const c = (float*)_e1;
	float *const d = (float*)_e1;
	float *const e = (float*)_e2;
	float *const f = (float*)_e2;
	for( _i=0; _i < NALLOC; _i++ ){
		if( _alloc[_i] == NULL )
			memerr( "unable to allocate object in two()" );
	}

	a[0] = b[0] + c[1] + d[2] + e[0] + *f;
	if( *f > 0 )
		{
		for( _i=0; _i < NALLOC; _i++ )
			free( _alloc[_i] );
		return;
		}
	for( _i=0; _i < NALLOC; _i++ )
		free( _alloc[_i] );
	return;
#undef NALLOC
}
void mixed()
{
	long int _i;
#define NALLOC	2
	void *_alloc[NALLOC];
	float *const w=(float*)(_alloc[0]=(void*)malloc(300*sizeof(float)));
	static double _es0[150];
	double *const _e0 = (double*)(_alloc[1]=malloc(500*sizeof(double)));
	float *const a = (float*)_e0;
	float *const b = (float*)_e0;
	float *const s = (float*)_es0;
	float *const t = (float*)_es0;
	for( _i=0; _i < NALLOC; _i++ ){
		if( _alloc[_i] == NULL )
			memerr( "unable to allocate object in mixed()" );
	}

	a[0] = b[0] + w[0] + *t;
	for( _i=0; _i < NALLOC; _i++ )
		free( _alloc[_i] );
	return;
#undef NALLOC
}
void one()
{
	long int _i;
#define NALLOC	1
	void *_alloc[NALLOC];
	double *const _e0 = (double*)(_alloc[0]=malloc(200*sizeof(double)));
	long *const k = (long*)_e0;
	long *const l = (long*)((char*)_e0 + 4);
	for( _i=0; _i < NALLOC; _i++ ){
		if( _alloc[_i] == NULL )
			memerr( "unable to allocate object in one()" );
	}

	k[0] = *l;
	for( _i=0; _i < NALLOC; _i++ )
		free( _alloc[_i] );
	return;
#undef NALLOC
}
