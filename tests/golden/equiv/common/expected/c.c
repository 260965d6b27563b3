/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Sets anchored on a COMMON member are pointers into the block: a
 *member named in COMMON after its EQUIVALENCE becomes the root, an
 *array over the middle of a block, a set that grows the block past
 *its end, and a block reached through a pointer (another layout of
 *the block in the same file).
 */
struct t_c {
	float w, y;
	char _eqvext[4];
	}	c;

void late()
{
	float *const x = (float*)&c.y;
	float *const v = (float*)((char*)&c.y -4);

	*x = v[0] + c.w;
	return;
}
struct t_t {
	long i, j, k;
	}	t;
struct t_n {
	char name[8];
	}	n;

void middle()
{
	long *const l = (long*)&t.j;
	char *const part = (char*)((char*)n.name +4);

	l[1] = t.i + t.j + t.k;
	fchrlcpy( part, 2, "AB", 2 );
	return;
}
struct t_g {
	float a[4];
	char _eqvext[8];
	}	g;

void grows()
{
	float *const x = (float*)((char*)g.a +8);

	x[3] = g.a[0];
	return;
}
void other()
{
	struct {
		float b[6];
		}	*_g = (void*)&g;
	float *const z = (float*)((char*)_g->b +4);

	*z = _g->b[5];
	return;
}
struct t_k {
	float d;
	char _eqvext[2];
	}	k;

void typed()
{
	char *const c = (char*)&k.d;

	fchrlcpy( c, 6, "abc", 3 );
	return;
}
