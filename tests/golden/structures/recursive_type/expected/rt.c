/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct t {
	long int i;
	};
 static struct t tC(  /*private constructor*/
  long i )
 {	struct t constr;
	constr.i = i;
	return( constr );
 }

void a()
{

	return;
}

struct w {
	long int k;
	};
 static struct w wC(  /*private constructor*/
  long k )
 {	struct w constr;
	constr.k = k;
	return( constr );
 }

struct u {
	struct t_b x;
	};
 static struct u uC(  /*private constructor*/
  struct t x )
 {	struct u constr;
	constr.x = x;
	return( constr );
 }

void b()
{
	struct w v;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
