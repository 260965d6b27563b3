/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=f w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct t_same {
	float a, b;
	}	same;
struct t_order {
	float d, c;
	}	order;
struct t_size {
	float e[4];
	}	size;

void s()
{

	same.b = same.a + order.c + size.e[3];
	return;
}
