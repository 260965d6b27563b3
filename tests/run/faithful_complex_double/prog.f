C     COMPLEX mixed with DOUBLE PRECISION in one operation is worked in DOUBLE COMPLEX, as
C     gfortran does: +, -, *, /, ** and comparison, assigned to either complex type; LOC
C     without % gives distinct addresses.
      PROGRAM CDMIX
      COMPLEX C, C2
      DOUBLE PRECISION D
      DOUBLE COMPLEX Z
      INTEGER*8 L1, L2
      REAL R(2)
      C = (1.1, 2.2)
      D = 1.1D0/3.0D0
      Z = C * D
      WRITE(*,'(A,2F22.16)') 'mul ', Z
      Z = C + D
      WRITE(*,'(A,2F22.16)') 'add ', Z
      Z = D - C
      WRITE(*,'(A,2F22.16)') 'sub ', Z
      Z = D / C
      WRITE(*,'(A,2F22.16)') 'div ', Z
      Z = C ** D
      WRITE(*,'(A,2F22.16)') 'pow ', Z
      C2 = C * D + 1.0
      WRITE(*,'(A,2F22.16)') 'cpx ', C2
      WRITE(*,'(A,2F22.16)') 'arg ', C - D
      WRITE(*,'(A,L2)') 'eq  ', C * D .EQ. D * C
      WRITE(*,'(A,2F22.16)') 'one ', C * 2.5 + C * (1.0, 0.5)
      L1 = LOC(R(1))
      L2 = LOC(R(2))
      WRITE(*,'(A,I3)') 'loc ', L2 - L1
      END
