/* runtime/unfio.h - unformatted FORTRAN input/output. */
#ifndef KV_UNFIO_H
#define KV_UNFIO_H

#endif
