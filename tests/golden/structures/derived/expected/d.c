/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct vec {
	float v[3], w[2];
	char label[5];
	};
 static struct vec vecC(  /*private constructor*/
  float *v,   float *w,   char *label, int label_L )
 {	struct vec constr;
	memcpy( constr.v, v, sizeof(constr.v) );
	memcpy( constr.w, w, sizeof(constr.w) );
	memset( constr.label, ' ', 5 ); memcpy( constr.label, label, label_L < 5 ? label_L : 5 );
	return( constr );
 }

struct node {
	struct vec pos;
	long int id;
	};
 static struct node nodeC(  /*private constructor*/
  struct vec pos,   long id )
 {	struct node constr;
	constr.pos = pos;
	constr.id = id;
	return( constr );
 }

void dt( long *n )
{
/*DIMENSION attributes on components and objects, a component of
 *derived type, a constructor call, substrings of components.
 */
	struct vec vs[4], one[1];
	struct node nd;

	vs[1].v[2] = 1.0;
	nd.pos = vecC( vs[0].v, vs[1].w, "abc",3 );
	fchrlcpy( nd.pos.label, 5, nd.pos.label+1, 2 );
	*n = nd.id + one[0].w[1];
	return;
}
