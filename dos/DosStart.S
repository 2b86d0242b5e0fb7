# The first code DOS runs: DS and ES are set to the data segment (SS, from the header), the
# zeroed data cleared (DOS leaves what lay in memory there), and the program run with the
# PSP's segment; its result is the errorlevel.
        .code16
        .section .text.DosStart,"ax",@progbits
        .globl DosStart
DosStart:
        movw    %ds, %bx
        movw    %ss, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movzwl  %sp, %esp
        cld
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        movzwl  %bx, %eax
        pushl   %eax
        calll   DosRunProgram
        movb    $0x4C, %ah
        int     $0x21

        .section .note.GNU-stack,"",@progbits
