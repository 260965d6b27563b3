/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=i*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
struct t_blk {
	float a, b[10];
	}	*Pblk;
struct t_bc {
	long n;
	}	*Pbc;


main( int argc, char *argv[] )
{
	struct t_blk *_blk;
	struct t_bc *_bc;
	_blk = Pblk = (void*)gextini("blk",sizeof(struct t_blk));
	if( Pblk==NULL ){
		printf("failed to initialize external structure blk - exiting");
		exit( -1 );
		}
	_bc = Pbc = (void*)gextini("bc",sizeof(struct t_bc));
	if( Pbc==NULL ){
		printf("failed to initialize external structure bc - exiting");
		exit( -1 );
		}

	f77ini(argc,argv);
	_blk->a = _blk->b[1] + _bc->n;
	clos_units();
	exit(0);
}
void s()
{
	struct t_blk *_blk = Pblk;
	struct t_bc *_bc = Pbc;

	_blk->b[2] = _blk->a;
	return;
}
