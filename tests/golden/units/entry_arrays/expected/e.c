/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Array dummies of entry points are held as pointers to their first
 *element or row: 2-D explicit, adjustable, assumed size, CHARACTER.
 */
static struct {
	long (*ia)[2];
	long *n;
	long *ma;
	long *l;
	char *ca;   int ca_L;
	} _first;
void first()
{
	_first_( 0 );
	return;
}

void two( long ia[][2], long *n )
{
	_first.ia = ia;
	_first.n = n;
	_first_( 1 );
	return;
}

void adj( long *ma, long *l, long *n )
{
	_first.ma = ma;
	_first.l = l;
	_first.n = n;
	_first_( 2 );
	return;
}

void chr( char *ca, int ca_L )
{
	_first.ca = ca;
	_first_( 3 );
	return;
}

_first_( _entry_ )
int _entry_;
{
	long (*ia)[2] = _first.ia;
	long *n = _first.n;
	long *ma = _first.ma;
	long *l = _first.l;
	char *ca = _first.ca;
#define MA(I_,J_)  (*(ma+(I_-1)*(*l)+(J_-1)))
#define CA(I_,J_,K_)  (ca+(I_-1)*(2)*(3)+(J_-1)*(3)+(K_-1))

	switch( _entry_ ){
		case 1: goto _two_;
		case 2: goto _adj_;
		case 3: goto _chr_;
		case 0:
		default: break;
		}
	return;
_two_:
	*n = ia[1][0] + ia[1][1];
	return;
_adj_:
	*n = MA(2,*l);
	return;
_chr_:
	fchrlcpy( CA(1,2,1), 3, "X", 1 );
	return;
#undef	MA
}
